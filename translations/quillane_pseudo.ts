<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Chart</name>
    <message>
        <source>no total reaches</source>
        <translation>[ñö ţöţåļ ŕéåçĥéš ~~~~~]</translation>
    </message>
    <message>
        <source>band %1: %2–%3</source>
        <translation>[ƀåñđ %1: %2–%3 ~~~~]</translation>
    </message>
    <message>
        <source>band %1…</source>
        <translation>[ƀåñđ %1… ~~]</translation>
    </message>
    <message>
        <source>answer sets reaching a total</source>
        <translation>[åñšŵéŕ šéţš ŕéåçĥîñĝ å ţöţåļ ~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>total no band covers</source>
        <translation>[ţöţåļ ñö ƀåñđ çöṽéŕš ~~~~~~]</translation>
    </message>
    <message>
        <source>totals in two bands</source>
        <translation>[ţöţåļš îñ ţŵö ƀåñđš ~~~~~~]</translation>
    </message>
    <message>
        <source>band no total reaches</source>
        <translation>[ƀåñđ ñö ţöţåļ ŕéåçĥéš ~~~~~~~]</translation>
    </message>
    <message>
        <source>Answer sets reaching each total, log scale</source>
        <translation>[Åñšŵéŕ šéţš ŕéåçĥîñĝ éåçĥ ţöţåļ, ļöĝ šçåļé ~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Answer sets reaching each total</source>
        <translation>[Åñšŵéŕ šéţš ŕéåçĥîñĝ éåçĥ ţöţåļ ~~~~~~~~~~~]</translation>
    </message>
</context>
<context>
    <name>CodePages</name>
    <message>
        <source>Thai</source>
        <translation>[Ţĥåî ~]</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>[Ĵåþåñéšé ~~]</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>[Šîɱþļîƒîéđ Çĥîñéšé ~~~~~~]</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>[Ķöŕéåñ ~]</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>[Ţŕåđîţîöñåļ Çĥîñéšé ~~~~~~]</translation>
    </message>
    <message>
        <source>Central European</source>
        <translation>[Çéñţŕåļ Éûŕöþéåñ ~~~~~]</translation>
    </message>
    <message>
        <source>Cyrillic</source>
        <translation>[Çýŕîļļîç ~~]</translation>
    </message>
    <message>
        <source>Western European</source>
        <translation>[Ŵéšţéŕñ Éûŕöþéåñ ~~~~~]</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>[Ĝŕééķ ~]</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>[Ţûŕķîšĥ ~]</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>[Ĥéƀŕéŵ ~]</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>[Åŕåƀîç ~]</translation>
    </message>
    <message>
        <source>Baltic</source>
        <translation>[Ɓåļţîç ~]</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>[Ṽîéţñåɱéšé ~~]</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>--language takes one of the languages %1</source>
        <translation>[--language ţåķéš öñé öƒ ţĥé ļåñĝûåĝéš %1 ~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>[Šĥöŵ ţĥîš ĥéļþ åñđ éẋîţ. ~~~~~~~~]</translation>
    </message>
    <message>
        <source>Save a picture of the window to &lt;png&gt; once it is drawn, then quit.</source>
        <translation>[Šåṽé å þîçţûŕé öƒ ţĥé ŵîñđöŵ ţö &lt;png&gt; öñçé îţ îš đŕåŵñ, ţĥéñ ǫûîţ. ~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Speak language &lt;language&gt; (%1) instead of the system&apos;s.</source>
        <translation>[Šþéåķ ļåñĝûåĝé &lt;language&gt; (%1) îñšţéåđ öƒ ţĥé šýšţéɱ&apos;š. ~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Draw each question page of FILE into DIR (question-01.png to question-11.png) without showing a window, and list every text the window cuts. Exits with 0 when all fit, 1 when a text is cut or the file or the pictures fail.</source>
        <translation>[Đŕåŵ éåçĥ ǫûéšţîöñ þåĝé öƒ FILE îñţö DIR (ǫûéšţîöñ-01.png ţö ǫûéšţîöñ-11.png) ŵîţĥöûţ šĥöŵîñĝ å ŵîñđöŵ, åñđ ļîšţ éṽéŕý ţéẋţ ţĥé ŵîñđöŵ çûţš. Éẋîţš ŵîţĥ 0 ŵĥéñ åļļ ƒîţ, 1 ŵĥéñ å ţéẋţ îš çûţ öŕ ţĥé ƒîļé öŕ ţĥé þîçţûŕéš ƒåîļ. ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Read the questionnaire&apos;s texts in code page &lt;page&gt; (%1) instead of the system&apos;s.</source>
        <translation>[Ŕéåđ ţĥé ǫûéšţîöññåîŕé&apos;š ţéẋţš îñ çöđé þåĝé &lt;page&gt; (%1) îñšţéåđ öƒ ţĥé šýšţéɱ&apos;š. ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Open FILE at question &lt;number&gt; (1 to %1) instead of the first.</source>
        <translation>[Öþéñ FILE åţ ǫûéšţîöñ &lt;number&gt; (1 ţö %1) îñšţéåđ öƒ ţĥé ƒîŕšţ. ~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Plays a questionnaire file (*.snr): its eleven questions one at a time, then the results of the chosen answers.
With --render FILE DIR it draws the question pages for the writer of FILE instead.</source>
        <translation>[Þļåýš å ǫûéšţîöññåîŕé ƒîļé (*.snr): îţš éļéṽéñ ǫûéšţîöñš öñé åţ å ţîɱé, ţĥéñ ţĥé ŕéšûļţš öƒ ţĥé çĥöšéñ åñšŵéŕš.
Ŵîţĥ --render FILE DIR îţ đŕåŵš ţĥé ǫûéšţîöñ þåĝéš ƒöŕ ţĥé ŵŕîţéŕ öƒ FILE îñšţéåđ. ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>A questionnaire file to open at start.</source>
        <translation>[Å ǫûéšţîöññåîŕé ƒîļé ţö öþéñ åţ šţåŕţ. ~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>With --render: the folder for the pictures.</source>
        <translation>[Ŵîţĥ --render: ţĥé ƒöļđéŕ ƒöŕ ţĥé þîçţûŕéš. ~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>--codepage takes one of the code pages %1</source>
        <translation>[--codepage ţåķéš öñé öƒ ţĥé çöđé þåĝéš %1 ~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>--question takes a number from 1 to %1</source>
        <translation>[--question ţåķéš å ñûɱƀéŕ ƒŕöɱ 1 ţö %1 ~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>--render draws every question and takes no --question</source>
        <translation>[--render đŕåŵš éṽéŕý ǫûéšţîöñ åñđ ţåķéš ñö --question ~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>--question needs a questionnaire file</source>
        <translation>[--question ñééđš å ǫûéšţîöññåîŕé ƒîļé ~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>--render takes a questionnaire file and a folder</source>
        <translation>[--render ţåķéš å ǫûéšţîöññåîŕé ƒîļé åñđ å ƒöļđéŕ ~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>one questionnaire file at most</source>
        <translation>[öñé ǫûéšţîöññåîŕé ƒîļé åţ ɱöšţ ~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Read a questionnaire file&apos;s texts in code page &lt;page&gt; (%1) instead of the system&apos;s.</source>
        <translation>[Ŕéåđ å ǫûéšţîöññåîŕé ƒîļé&apos;š ţéẋţš îñ çöđé þåĝé &lt;page&gt; (%1) îñšţéåđ öƒ ţĥé šýšţéɱ&apos;š. ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Show question &lt;number&gt; (1 to %1) at start.</source>
        <translation>[Šĥöŵ ǫûéšţîöñ &lt;number&gt; (1 ţö %1) åţ šţåŕţ. ~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Show the result bands and the chart at start.</source>
        <translation>[Šĥöŵ ţĥé ŕéšûļţ ƀåñđš åñđ ţĥé çĥåŕţ åţ šţåŕţ. ~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Write the form for respondents of FILE to &lt;out.pdf&gt; and exit, with no window.</source>
        <translation>[Ŵŕîţé ţĥé ƒöŕɱ ƒöŕ ŕéšþöñđéñţš öƒ FILE ţö &lt;out.pdf&gt; åñđ éẋîţ, ŵîţĥ ñö ŵîñđöŵ. ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>With --pdf: write the scoring key instead of the form.</source>
        <translation>[Ŵîţĥ --pdf: ŵŕîţé ţĥé šçöŕîñĝ ķéý îñšţéåđ öƒ ţĥé ƒöŕɱ. ~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Writes questionnaires for the Quillane player: their questions, answers and result bands, drawn as the player draws them and checked as snr checks them.</source>
        <translation>[Ŵŕîţéš ǫûéšţîöññåîŕéš ƒöŕ ţĥé Ǫûîļļåñé þļåýéŕ: ţĥéîŕ ǫûéšţîöñš, åñšŵéŕš åñđ ŕéšûļţ ƀåñđš, đŕåŵñ åš ţĥé þļåýéŕ đŕåŵš ţĥéɱ åñđ çĥéçķéđ åš šñŕ çĥéçķš ţĥéɱ. ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>A source (.toml) or questionnaire file (.snr) to open at start, or to write as a PDF.</source>
        <translation>[Å šöûŕçé (.toml) öŕ ǫûéšţîöññåîŕé ƒîļé (.snr) ţö öþéñ åţ šţåŕţ, öŕ ţö ŵŕîţé åš å PDF. ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>one file at most</source>
        <translation>[öñé ƒîļé åţ ɱöšţ ~~~~~]</translation>
    </message>
    <message>
        <source>--key needs --pdf</source>
        <translation>[--key ñééđš --pdf ~~~~~]</translation>
    </message>
    <message>
        <source>--pdf needs a file name</source>
        <translation>[--pdf ñééđš å ƒîļé ñåɱé ~~~~~~~~]</translation>
    </message>
    <message>
        <source>--pdf needs a FILE to write</source>
        <translation>[--pdf ñééđš å FILE ţö ŵŕîţé ~~~~~~~~~]</translation>
    </message>
    <message>
        <source>--pdf opens no window: it takes no --screenshot, --question or --results</source>
        <translation>[--pdf öþéñš ñö ŵîñđöŵ: îţ ţåķéš ñö --screenshot, --question öŕ --results ~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>%1 is a source snr cannot read:
%2</source>
        <translation>[%1 îš å šöûŕçé šñŕ çåññöţ ŕéåđ:
%2 ~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2</source>
        <translation>[%1 çåññöţ ƀé öþéñéđ: %2 ~~~~~~~~]</translation>
    </message>
    <message>
        <source>%1 was not opened: %2 is not a code page (%3)</source>
        <translation>[%1 ŵåš ñöţ öþéñéđ: %2 îš ñöţ å çöđé þåĝé (%3) ~~~~~~~~~~~~~~~~]</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <source>%1: cannot write the picture%2</source>
        <translation>[%1: çåññöţ ŵŕîţé ţĥé þîçţûŕé%2 ~~~~~~~~~~]</translation>
    </message>
</context>
<context>
    <name>Platform</name>
    <message>
        <source>neither DISPLAY nor WAYLAND_DISPLAY is set</source>
        <translation>[ñéîţĥéŕ DISPLAY ñöŕ WAYLAND_DISPLAY îš šéţ ~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>%1 is not set</source>
        <translation>[%1 îš ñöţ šéţ ~~~~]</translation>
    </message>
    <message>
        <source>QT_QPA_PLATFORM is %1 and %2</source>
        <translation>[QT_QPA_PLATFORM îš %1 åñđ %2 ~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>no display to show the window on: %1</source>
        <translation>[ñö đîšþļåý ţö šĥöŵ ţĥé ŵîñđöŵ öñ: %1 ~~~~~~~~~~~~~]</translation>
    </message>
</context>
<context>
    <name>Player</name>
    <message>
        <source>the player opens only questionnaire files, whose names end in .snr.</source>
        <translation>[ţĥé þļåýéŕ öþéñš öñļý ǫûéšţîöññåîŕé ƒîļéš, ŵĥöšé ñåɱéš éñđ îñ .snr. ~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>%1: the player opens only files named *.snr</source>
        <translation>[%1: ţĥé þļåýéŕ öþéñš öñļý ƒîļéš ñåɱéđ *.snr ~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>%1: cannot create the folder</source>
        <translation>[%1: çåññöţ çŕéåţé ţĥé ƒöļđéŕ ~~~~~~~~~~]</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Save the changes to %1?</source>
        <translation>[Šåṽé ţĥé çĥåñĝéš ţö %1? ~~~~~~~~]</translation>
    </message>
    <message>
        <source>Changes you do not save are lost.</source>
        <translation>[Çĥåñĝéš ýöû đö ñöţ šåṽé åŕé ļöšţ. ~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>[Çåñçéļ ~]</translation>
    </message>
    <message>
        <source>The questionnaire cannot be tried while snr finds errors in it:
</source>
        <translation>[Ţĥé ǫûéšţîöññåîŕé çåññöţ ƀé ţŕîéđ ŵĥîļé šñŕ ƒîñđš éŕŕöŕš îñ îţ ~~~~~~~~~~~~~~~~~~~~~~~~]:
</translation>
    </message>
    <message>
        <source>The player (%1) was not found in %2.</source>
        <translation>[Ţĥé þļåýéŕ (%1) ŵåš ñöţ ƒöûñđ îñ %2. ~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>No temporary folder for the questionnaire: %1</source>
        <translation>[Ñö ţéɱþöŕåŕý ƒöļđéŕ ƒöŕ ţĥé ǫûéšţîöññåîŕé: %1 ~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>The player %1 did not start.</source>
        <translation>[Ţĥé þļåýéŕ %1 đîđ ñöţ šţåŕţ. ~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>The help (writer.md) was not found. The writer looked in:
%1</source>
        <translation>[Ţĥé ĥéļþ (writer.md) ŵåš ñöţ ƒöûñđ. Ţĥé ŵŕîţéŕ ļööķéđ îñ:
%1 ~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>The help, %1, cannot be read.</source>
        <translation>[Ţĥé ĥéļþ, %1, çåññöţ ƀé ŕéåđ. ~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>[&amp;Héļþ ~]</translation>
    </message>
    <message>
        <source>%1 &amp;Help</source>
        <translation>[%1 &amp;Héļþ ~~]</translation>
    </message>
    <message>
        <source>Show the writer&apos;s guide</source>
        <translation>[Šĥöŵ ţĥé ŵŕîţéŕ&apos;š ĝûîđé ~~~~~~~~]</translation>
    </message>
    <message>
        <source>&amp;About %1</source>
        <translation>[&amp;Aƀöûţ %1 ~~]</translation>
    </message>
    <message>
        <source>%1 %2
Writes questionnaires for the Quillane player.</source>
        <translation>[%1 %2
Ŵŕîţéš ǫûéšţîöññåîŕéš ƒöŕ ţĥé Ǫûîļļåñé þļåýéŕ. ~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>[Åƀöûţ %1 ~~]</translation>
    </message>
</context>
<context>
    <name>writer::AnswerModel</name>
    <message>
        <source>Answer %1 text</source>
        <translation>[Åñšŵéŕ %1 ţéẋţ ~~~~]</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>[Åñšŵéŕ ~]</translation>
    </message>
    <message>
        <source>Answer %1 points</source>
        <translation>[Åñšŵéŕ %1 þöîñţš ~~~~~]</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>[Þöîñţš ~]</translation>
    </message>
    <message>
        <source>points run from -9 to 99 in whole numbers, or from 0.1 to 0.9 in tenths</source>
        <translation>[þöîñţš ŕûñ ƒŕöɱ -9 ţö 99 îñ ŵĥöļé ñûɱƀéŕš, öŕ ƒŕöɱ 0.1 ţö 0.9 îñ ţéñţĥš ~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
</context>
<context>
    <name>writer::BandEditor</name>
    <message>
        <source>Each band shows its text to everyone whose total lies between its low and high bound, both included.</source>
        <translation>[Éåçĥ ƀåñđ šĥöŵš îţš ţéẋţ ţö éṽéŕýöñé ŵĥöšé ţöţåļ ļîéš ƀéţŵééñ îţš ļöŵ åñđ ĥîĝĥ ƀöûñđ, ƀöţĥ îñçļûđéđ. ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>band</source>
        <translation>[ƀåñđ ~]</translation>
    </message>
    <message>
        <source>Bands</source>
        <translation>[Ɓåñđš ~]</translation>
    </message>
    <message numerus="yes">
        <source>A questionnaire holds at most %n result bands.</source>
        <translation>
            <numerusform>[Å ǫûéšţîöññåîŕé ĥöļđš åţ ɱöšţ %n ŕéšûļţ ƀåñđš. ~~~~~~~~~~~~~~~~~]</numerusform>
            <numerusform>[Å ǫûéšţîöññåîŕé ĥöļđš åţ ɱöšţ %n ŕéšûļţ ƀåñđš. ~~~~~~~~~~~~~~~~~]</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>writer::BandModel</name>
    <message>
        <source>Band %1 low</source>
        <translation>[Ɓåñđ %1 ļöŵ ~~~]</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>[Ļöŵ ~]</translation>
    </message>
    <message>
        <source>Band %1 high</source>
        <translation>[Ɓåñđ %1 ĥîĝĥ ~~~]</translation>
    </message>
    <message>
        <source>High</source>
        <translation>[Ĥîĝĥ ~]</translation>
    </message>
    <message>
        <source>Band %1 text</source>
        <translation>[Ɓåñđ %1 ţéẋţ ~~~]</translation>
    </message>
    <message>
        <source>Result text</source>
        <translation>[Ŕéšûļţ ţéẋţ ~~~]</translation>
    </message>
    <message>
        <source>a bound is a number of four characters at most, from -999 to 9999 or a fraction such as 12.5</source>
        <translation>[å ƀöûñđ îš å ñûɱƀéŕ öƒ ƒöûŕ çĥåŕåçţéŕš åţ ɱöšţ, ƒŕöɱ -999 ţö 9999 öŕ å ƒŕåçţîöñ šûçĥ åš 12.5 ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
</context>
<context>
    <name>writer::CodePageChooser</name>
    <message>
        <source>Choose the Code Page</source>
        <translation>[Çĥööšé ţĥé Çöđé Þåĝé ~~~~~~]</translation>
    </message>
    <message>
        <source>A questionnaire file does not say which code page its texts are in. Here are the title and first question of %1 as each page reads them: choose the &amp;page in which they read right.</source>
        <translation>[Å ǫûéšţîöññåîŕé ƒîļé đöéš ñöţ šåý ŵĥîçĥ çöđé þåĝé îţš ţéẋţš åŕé îñ. Ĥéŕé åŕé ţĥé ţîţļé åñđ ƒîŕšţ ǫûéšţîöñ öƒ %1 åš éåçĥ þåĝé ŕéåđš ţĥéɱ: çĥööšé ţĥé &amp;påĝé îñ ŵĥîçĥ ţĥéý ŕéåđ ŕîĝĥţ. ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>[Öþéñ ~]</translation>
    </message>
    <message>
        <source>Code pages</source>
        <translation>[Çöđé þåĝéš ~~]</translation>
    </message>
    <message>
        <source>Code page</source>
        <translation>[Çöđé þåĝé ~~]</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>[Ţîţļé ~]</translation>
    </message>
    <message>
        <source>First question</source>
        <translation>[Ƒîŕšţ ǫûéšţîöñ ~~~~]</translation>
    </message>
</context>
<context>
    <name>writer::Document</name>
    <message>
        <source>Type the title</source>
        <translation>[Ţýþé ţĥé ţîţļé ~~~~]</translation>
    </message>
    <message>
        <source>Change the code page</source>
        <translation>[Çĥåñĝé ţĥé çöđé þåĝé ~~~~~~]</translation>
    </message>
    <message>
        <source>Type question %1</source>
        <translation>[Ţýþé ǫûéšţîöñ %1 ~~~~~]</translation>
    </message>
    <message>
        <source>Insert an answer</source>
        <translation>[Îñšéŕţ åñ åñšŵéŕ ~~~~~]</translation>
    </message>
    <message>
        <source>Remove an answer</source>
        <translation>[Ŕéɱöṽé åñ åñšŵéŕ ~~~~~]</translation>
    </message>
    <message>
        <source>Move an answer</source>
        <translation>[Ṁöṽé åñ åñšŵéŕ ~~~~]</translation>
    </message>
    <message>
        <source>Type an answer</source>
        <translation>[Ţýþé åñ åñšŵéŕ ~~~~]</translation>
    </message>
    <message>
        <source>Change points</source>
        <translation>[Çĥåñĝé þöîñţš ~~~~]</translation>
    </message>
    <message>
        <source>Insert a band</source>
        <translation>[Îñšéŕţ å ƀåñđ ~~~~]</translation>
    </message>
    <message>
        <source>Remove a band</source>
        <translation>[Ŕéɱöṽé å ƀåñđ ~~~~]</translation>
    </message>
    <message>
        <source>Move a band</source>
        <translation>[Ṁöṽé å ƀåñđ ~~~]</translation>
    </message>
    <message>
        <source>Change a low bound</source>
        <translation>[Çĥåñĝé å ļöŵ ƀöûñđ ~~~~~~]</translation>
    </message>
    <message>
        <source>Change a high bound</source>
        <translation>[Çĥåñĝé å ĥîĝĥ ƀöûñđ ~~~~~~]</translation>
    </message>
    <message>
        <source>Type a band&apos;s text</source>
        <translation>[Ţýþé å ƀåñđ&apos;š ţéẋţ ~~~~~~]</translation>
    </message>
    <message>
        <source>%1 is a questionnaire file and was left as it is: save the source under a name of its own (.toml), and Export to write questionnaire files</source>
        <translation>[%1 îš å ǫûéšţîöññåîŕé ƒîļé åñđ ŵåš ļéƒţ åš îţ îš: šåṽé ţĥé šöûŕçé ûñđéŕ å ñåɱé öƒ îţš öŵñ (.toml), åñđ Éẋþöŕţ ţö ŵŕîţé ǫûéšţîöññåîŕé ƒîļéš ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>%1 was not written: snr finds errors that stop a questionnaire file:
%2</source>
        <translation>[%1 ŵåš ñöţ ŵŕîţţéñ: šñŕ ƒîñđš éŕŕöŕš ţĥåţ šţöþ å ǫûéšţîöññåîŕé ƒîļé:
%2 ~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>%1 is a source and was left as it is: export to a questionnaire file (.snr)</source>
        <translation>[%1 îš å šöûŕçé åñđ ŵåš ļéƒţ åš îţ îš: éẋþöŕţ ţö å ǫûéšţîöññåîŕé ƒîļé (.snr) ~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
</context>
<context>
    <name>writer::FindingsList</name>
    <message>
        <source>Findings</source>
        <translation>[Ƒîñđîñĝš ~~]</translation>
    </message>
    <message>
        <source>Error: </source>
        <translation>[Éŕŕöŕ ~]: </translation>
    </message>
    <message>
        <source>Warning: </source>
        <translation>[Ŵåŕñîñĝ ~~]: </translation>
    </message>
    <message>
        <source>About the questionnaire as a whole</source>
        <translation>[Åƀöûţ ţĥé ǫûéšţîöññåîŕé åš å ŵĥöļé ~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>snr check finds nothing to mend.</source>
        <translation>[šñŕ çĥéçķ ƒîñđš ñöţĥîñĝ ţö ɱéñđ. ~~~~~~~~~~~]</translation>
    </message>
</context>
<context>
    <name>writer::HeaderFields</name>
    <message>
        <source>T&amp;itle:</source>
        <translation>[Ţ&amp;iţļé: ~]</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>[Ţîţļé ~]</translation>
    </message>
    <message>
        <source>Code &amp;page:</source>
        <translation>[Çöđé &amp;påĝé: ~~~]</translation>
    </message>
    <message>
        <source>Code page</source>
        <translation>[Çöđé þåĝé ~~]</translation>
    </message>
    <message>
        <source>The code page the questionnaire&apos;s texts are stored in</source>
        <translation>[Ţĥé çöđé þåĝé ţĥé ǫûéšţîöññåîŕé&apos;š ţéẋţš åŕé šţöŕéđ îñ ~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Title: </source>
        <translation>[Ţîţļé ~]: </translation>
    </message>
</context>
<context>
    <name>writer::HelpWindow</name>
    <message>
        <source>%1 Help</source>
        <translation>[%1 Ĥéļþ ~]</translation>
    </message>
    <message>
        <source>Guide</source>
        <translation>[Ĝûîđé ~]</translation>
    </message>
</context>
<context>
    <name>writer::MainWindow</name>
    <message>
        <source>Pages</source>
        <translation>[Þåĝéš ~]</translation>
    </message>
    <message>
        <source>&amp;Questions</source>
        <translation>[&amp;Qûéšţîöñš ~~]</translation>
    </message>
    <message>
        <source>Re&amp;sults</source>
        <translation>[Ŕé&amp;sûļţš ~~]</translation>
    </message>
    <message>
        <source>Findings</source>
        <translation>[Ƒîñđîñĝš ~~]</translation>
    </message>
    <message>
        <source>Divider between the questions and the fields</source>
        <translation>[Đîṽîđéŕ ƀéţŵééñ ţĥé ǫûéšţîöñš åñđ ţĥé ƒîéļđš ~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Divider between the fields and the preview</source>
        <translation>[Đîṽîđéŕ ƀéţŵééñ ţĥé ƒîéļđš åñđ ţĥé þŕéṽîéŵ ~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Outcome chart</source>
        <translation>[Öûţçöɱé çĥåŕţ ~~~~]</translation>
    </message>
    <message>
        <source>Divider between the bands and the chart</source>
        <translation>[Đîṽîđéŕ ƀéţŵééñ ţĥé ƀåñđš åñđ ţĥé çĥåŕţ ~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>snr cannot read the questionnaire as it stands: the findings say why.</source>
        <translation>[šñŕ çåññöţ ŕéåđ ţĥé ǫûéšţîöññåîŕé åš îţ šţåñđš: ţĥé ƒîñđîñĝš šåý ŵĥý. ~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>[Ûñţîţļéđ ~~]</translation>
    </message>
    <message>
        <source>untitled</source>
        <translation>[ûñţîţļéđ ~~]</translation>
    </message>
    <message>
        <source>Open a Questionnaire</source>
        <translation>[Öþéñ å Ǫûéšţîöññåîŕé ~~~~~~]</translation>
    </message>
    <message>
        <source>Questionnaires (*.toml *.snr);;Sources (*.toml);;Questionnaire files (*.snr);;All files (*)</source>
        <translation>[Ǫûéšţîöññåîŕéš (*.toml *.snr);;Šöûŕçéš (*.toml);;Ǫûéšţîöññåîŕé ƒîļéš (*.snr);;Åļļ ƒîļéš (*) ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Reopen in Code &amp;Page…</source>
        <translation>[Ŕéöþéñ îñ Çöđé &amp;Påĝé… ~~~~~~~]</translation>
    </message>
    <message>
        <source>Read the questionnaire file again, its texts in another code page</source>
        <translation>[Ŕéåđ ţĥé ǫûéšţîöññåîŕé ƒîļé åĝåîñ, îţš ţéẋţš îñ åñöţĥéŕ çöđé þåĝé ~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Save the Source</source>
        <translation>[Šåṽé ţĥé Šöûŕçé ~~~~]</translation>
    </message>
    <message>
        <source>Questionnaire sources (*.toml)</source>
        <translation>[Ǫûéšţîöññåîŕé šöûŕçéš (*.toml) ~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>The questionnaire cannot be exported while snr finds errors in it:
</source>
        <translation>[Ţĥé ǫûéšţîöññåîŕé çåññöţ ƀé éẋþöŕţéđ ŵĥîļé šñŕ ƒîñđš éŕŕöŕš îñ îţ ~~~~~~~~~~~~~~~~~~~~~~~~~]:
</translation>
    </message>
    <message>
        <source>Export the Questionnaire File</source>
        <translation>[Éẋþöŕţ ţĥé Ǫûéšţîöññåîŕé Ƒîļé ~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Questionnaire files (*.snr)</source>
        <translation>[Ǫûéšţîöññåîŕé ƒîļéš (*.snr) ~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Show the &amp;Preview</source>
        <translation>[Šĥöŵ ţĥé &amp;Pŕéṽîéŵ ~~~~~]</translation>
    </message>
    <message>
        <source>Show the question as the player shows it, beside its fields</source>
        <translation>[Šĥöŵ ţĥé ǫûéšţîöñ åš ţĥé þļåýéŕ šĥöŵš îţ, ƀéšîđé îţš ƒîéļđš ~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>[&amp;Tööļš ~]</translation>
    </message>
    <message>
        <source>&amp;Try It in the Player</source>
        <translation>[&amp;Tŕý Îţ îñ ţĥé Þļåýéŕ ~~~~~~~]</translation>
    </message>
    <message>
        <source>Open the questionnaire as it stands in the player, at the question on show</source>
        <translation>[Öþéñ ţĥé ǫûéšţîöññåîŕé åš îţ šţåñđš îñ ţĥé þļåýéŕ, åţ ţĥé ǫûéšţîöñ öñ šĥöŵ ~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>[&amp;Fîļé ~]</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>[&amp;Néŵ ~]</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>[&amp;Oþéñ… ~]</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>[Öþéñ &amp;Réçéñţ ~~~]</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>[&amp;Såṽé ~]</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>[Šåṽé &amp;Aš… ~~]</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>[&amp;Eẋþöŕţ… ~~]</translation>
    </message>
    <message>
        <source>Save &amp;Chart as PNG…</source>
        <translation>[Šåṽé &amp;Cĥåŕţ åš PNG… ~~~~~~]</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>[&amp;Pŕîñţ… ~]</translation>
    </message>
    <message>
        <source>Export P&amp;DF…</source>
        <translation>[Éẋþöŕţ Þ&amp;DƑ… ~~~]</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>[&amp;Qûîţ ~]</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>[&amp;Eđîţ ~]</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>[&amp;Uñđö ~]</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>[&amp;Réđö ~]</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>[&amp;Vîéŵ ~]</translation>
    </message>
    <message>
        <source>&amp;Results</source>
        <translation>[&amp;Réšûļţš ~~]</translation>
    </message>
    <message>
        <source>&amp;Next Question</source>
        <translation>[&amp;Néẋţ Ǫûéšţîöñ ~~~~]</translation>
    </message>
    <message>
        <source>&amp;Previous Question</source>
        <translation>[&amp;Pŕéṽîöûš Ǫûéšţîöñ ~~~~~~]</translation>
    </message>
    <message>
        <source>Save the Chart</source>
        <translation>[Šåṽé ţĥé Çĥåŕţ ~~~~]</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>[PNG þîçţûŕéš (*.png) ~~~~~~]</translation>
    </message>
</context>
<context>
    <name>writer::OutcomeChart</name>
    <message>
        <source>Outcome chart</source>
        <translation>[Öûţçöɱé çĥåŕţ ~~~~]</translation>
    </message>
    <message>
        <source>Nothing to chart: the questionnaire cannot be read as it stands. The findings say what to change.</source>
        <translation>[Ñöţĥîñĝ ţö çĥåŕţ: ţĥé ǫûéšţîöññåîŕé çåññöţ ƀé ŕéåđ åš îţ šţåñđš. Ţĥé ƒîñđîñĝš šåý ŵĥåţ ţö çĥåñĝé. ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Nothing to chart: a question has no answer a respondent can choose, so the questionnaire can never be submitted and no total is reached.</source>
        <translation>[Ñöţĥîñĝ ţö çĥåŕţ: å ǫûéšţîöñ ĥåš ñö åñšŵéŕ å ŕéšþöñđéñţ çåñ çĥööšé, šö ţĥé ǫûéšţîöññåîŕé çåñ ñéṽéŕ ƀé šûƀɱîţţéđ åñđ ñö ţöţåļ îš ŕéåçĥéđ. ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
</context>
<context>
    <name>writer::PaperDialog</name>
    <message>
        <source>Print</source>
        <translation>[Þŕîñţ ~]</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>[Éẋþöŕţ PDF ~~]</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>[Đöçûɱéñţ ~~]</translation>
    </message>
    <message>
        <source>The form, for respondents</source>
        <translation>[Ţĥé ƒöŕɱ, ƒöŕ ŕéšþöñđéñţš ~~~~~~~~]</translation>
    </message>
    <message>
        <source>The scoring key</source>
        <translation>[Ţĥé šçöŕîñĝ ķéý ~~~~]</translation>
    </message>
    <message>
        <source>&amp;Document:</source>
        <translation>[&amp;Döçûɱéñţ: ~~]</translation>
    </message>
    <message>
        <source>Page &amp;Setup…</source>
        <translation>[Þåĝé &amp;Séţûþ… ~~~]</translation>
    </message>
    <message>
        <source>Preview of the pages</source>
        <translation>[Þŕéṽîéŵ öƒ ţĥé þåĝéš ~~~~~~]</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>[&amp;Pŕîñţ… ~]</translation>
    </message>
    <message>
        <source>&amp;Export PDF…</source>
        <translation>[&amp;Eẋþöŕţ PDF… ~~~]</translation>
    </message>
    <message>
        <source>Drawing the pages…</source>
        <translation>[Đŕåŵîñĝ ţĥé þåĝéš… ~~~~~~]</translation>
    </message>
    <message>
        <source>Printing…</source>
        <translation>[Þŕîñţîñĝ… ~~]</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>[PDF đöçûɱéñţš (*.pdf) ~~~~~~~]</translation>
    </message>
    <message>
        <source>Writing %1…</source>
        <translation>[Ŵŕîţîñĝ %1… ~~~]</translation>
    </message>
</context>
<context>
    <name>writer::PreviewPane</name>
    <message>
        <source>As the player shows it:</source>
        <translation>[Åš ţĥé þļåýéŕ šĥöŵš îţ: ~~~~~~~~]</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>[Þŕéṽîéŵ ~]</translation>
    </message>
    <message>
        <source>Question %1 as the player draws it</source>
        <translation>[Ǫûéšţîöñ %1 åš ţĥé þļåýéŕ đŕåŵš îţ ~~~~~~~~~~~~]</translation>
    </message>
</context>
<context>
    <name>writer::QuestionEditor</name>
    <message>
        <source>Question te&amp;xt:</source>
        <translation>[Ǫûéšţîöñ ţé&amp;xţ: ~~~~]</translation>
    </message>
    <message>
        <source>Question text</source>
        <translation>[Ǫûéšţîöñ ţéẋţ ~~~~]</translation>
    </message>
    <message>
        <source>answer</source>
        <translation>[åñšŵéŕ ~]</translation>
    </message>
    <message>
        <source>Question %1 of %2</source>
        <translation>[Ǫûéšţîöñ %1 öƒ %2 ~~~~~]</translation>
    </message>
    <message>
        <source>Question text: </source>
        <translation>[Ǫûéšţîöñ ţéẋţ ~~~~]: </translation>
    </message>
    <message>
        <source>Answer %1 text: </source>
        <translation>[Åñšŵéŕ %1 ţéẋţ ~~~~~]: </translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>[Åñšŵéŕš ~]</translation>
    </message>
    <message numerus="yes">
        <source>A question holds at most %Ln answers.</source>
        <translation>
            <numerusform>[Å ǫûéšţîöñ ĥöļđš åţ ɱöšţ %Ln åñšŵéŕš. ~~~~~~~~~~~~~]</numerusform>
            <numerusform>[Å ǫûéšţîöñ ĥöļđš åţ ɱöšţ %Ln åñšŵéŕš. ~~~~~~~~~~~~~]</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>writer::QuestionList</name>
    <message>
        <source>Questions</source>
        <translation>[Ǫûéšţîöñš ~~]</translation>
    </message>
    <message>
        <source>(no text yet)</source>
        <translation>[(ñö ţéẋţ ýéţ) ~~~~]</translation>
    </message>
</context>
<context>
    <name>writer::RowList</name>
    <message>
        <source>&amp;Add</source>
        <translation>[&amp;Ađđ ~]</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>[Åđđ %1 ~]</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>[&amp;Réɱöṽé ~]</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>[Ŕéɱöṽé %1 ~~]</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>[Ṁöṽé &amp;Uþ ~~]</translation>
    </message>
    <message>
        <source>Move %1 up</source>
        <translation>[Ṁöṽé %1 ûþ ~~]</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>[Ṁöṽé &amp;Döŵñ ~~]</translation>
    </message>
    <message>
        <source>Move %1 down</source>
        <translation>[Ṁöṽé %1 đöŵñ ~~~]</translation>
    </message>
    <message>
        <source>add %1 after the current one</source>
        <translation>[åđđ %1 åƒţéŕ ţĥé çûŕŕéñţ öñé ~~~~~~~~~~]</translation>
    </message>
</context>
<context>
    <name>writer::RowModel</name>
    <message>
        <source>“%1” is not a number</source>
        <translation>[“%1” îš ñöţ å ñûɱƀéŕ ~~~~~~]</translation>
    </message>
    <message>
        <source>%1 does not fit: %2</source>
        <translation>[%1 đöéš ñöţ ƒîţ: %2 ~~~~~~]</translation>
    </message>
</context>
</TS>
