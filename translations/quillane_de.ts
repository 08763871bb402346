<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Chart</name>
    <message>
        <source>no total reaches</source>
        <translation>keine Summe erreicht es</translation>
    </message>
    <message>
        <source>band %1: %2–%3</source>
        <translation>Band %1: %2–%3</translation>
    </message>
    <message>
        <source>band %1…</source>
        <translation>Band %1…</translation>
    </message>
    <message>
        <source>answer sets reaching a total</source>
        <translation>Antwortkombinationen je Summe</translation>
    </message>
    <message>
        <source>total no band covers</source>
        <translation>Summe ohne Band</translation>
    </message>
    <message>
        <source>totals in two bands</source>
        <translation>Summen in zwei Bändern</translation>
    </message>
    <message>
        <source>band no total reaches</source>
        <translation>Band, das keine Summe erreicht</translation>
    </message>
    <message>
        <source>Answer sets reaching each total, log scale</source>
        <translation>Antwortkombinationen je Summe, logarithmisch</translation>
    </message>
    <message>
        <source>Answer sets reaching each total</source>
        <translation>Antwortkombinationen je Summe</translation>
    </message>
</context>
<context>
    <name>CodePages</name>
    <message>
        <source>Thai</source>
        <translation>Thailändisch</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japanisch</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>Chinesisch (vereinfacht)</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Koreanisch</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>Chinesisch (traditionell)</translation>
    </message>
    <message>
        <source>Central European</source>
        <translation>Mitteleuropäisch</translation>
    </message>
    <message>
        <source>Cyrillic</source>
        <translation>Kyrillisch</translation>
    </message>
    <message>
        <source>Western European</source>
        <translation>Westeuropäisch</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Griechisch</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Türkisch</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Hebräisch</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arabisch</translation>
    </message>
    <message>
        <source>Baltic</source>
        <translation>Baltisch</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Vietnamesisch</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>--language takes one of the languages %1</source>
        <translation>--language nimmt eine der Sprachen %1</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Diese Hilfe anzeigen und beenden.</translation>
    </message>
    <message>
        <source>Save a picture of the window to &lt;png&gt; once it is drawn, then quit.</source>
        <translation>Ein Bild des Fensters nach &lt;png&gt; speichern, sobald es gezeichnet ist, dann beenden.</translation>
    </message>
    <message>
        <source>Speak language &lt;language&gt; (%1) instead of the system&apos;s.</source>
        <translation>Sprache &lt;language&gt; (%1) statt der des Systems verwenden.</translation>
    </message>
    <message>
        <source>Draw each question page of FILE into DIR (question-01.png to question-11.png) without showing a window, and list every text the window cuts. Exits with 0 when all fit, 1 when a text is cut or the file or the pictures fail.</source>
        <translation>Jede Fragenseite von FILE nach DIR zeichnen (question-01.png bis question-11.png), ohne ein Fenster zu zeigen, und jeden Text auflisten, den das Fenster abschneidet. Endet mit 0, wenn alles passt, mit 1, wenn ein Text abgeschnitten ist oder die Datei oder die Bilder fehlschlagen.</translation>
    </message>
    <message>
        <source>Read the questionnaire&apos;s texts in code page &lt;page&gt; (%1) instead of the system&apos;s.</source>
        <translation>Die Texte des Fragebogens in Codepage &lt;page&gt; (%1) statt der des Systems lesen.</translation>
    </message>
    <message>
        <source>Open FILE at question &lt;number&gt; (1 to %1) instead of the first.</source>
        <translation>FILE bei Frage &lt;number&gt; (1 bis %1) statt bei der ersten öffnen.</translation>
    </message>
    <message>
        <source>Plays a questionnaire file (*.snr): its eleven questions one at a time, then the results of the chosen answers.
With --render FILE DIR it draws the question pages for the writer of FILE instead.</source>
        <translation>Spielt eine Fragebogendatei (*.snr) ab: ihre elf Fragen nacheinander, dann die Ergebnisse der gewählten Antworten.
Mit --render FILE DIR zeichnet es stattdessen die Fragenseiten für den Autor von FILE.</translation>
    </message>
    <message>
        <source>A questionnaire file to open at start.</source>
        <translation>Eine Fragebogendatei, die beim Start geöffnet wird.</translation>
    </message>
    <message>
        <source>With --render: the folder for the pictures.</source>
        <translation>Mit --render: der Ordner für die Bilder.</translation>
    </message>
    <message>
        <source>--codepage takes one of the code pages %1</source>
        <translation>--codepage nimmt eine der Codepages %1</translation>
    </message>
    <message>
        <source>--question takes a number from 1 to %1</source>
        <translation>--question nimmt eine Zahl von 1 bis %1</translation>
    </message>
    <message>
        <source>--render draws every question and takes no --question</source>
        <translation>--render zeichnet jede Frage und nimmt kein --question</translation>
    </message>
    <message>
        <source>--question needs a questionnaire file</source>
        <translation>--question braucht eine Fragebogendatei</translation>
    </message>
    <message>
        <source>--render takes a questionnaire file and a folder</source>
        <translation>--render nimmt eine Fragebogendatei und einen Ordner</translation>
    </message>
    <message>
        <source>one questionnaire file at most</source>
        <translation>höchstens eine Fragebogendatei</translation>
    </message>
    <message>
        <source>Read a questionnaire file&apos;s texts in code page &lt;page&gt; (%1) instead of the system&apos;s.</source>
        <translation>Die Texte einer Fragebogendatei in Codepage &lt;page&gt; (%1) statt der des Systems lesen.</translation>
    </message>
    <message>
        <source>Show question &lt;number&gt; (1 to %1) at start.</source>
        <translation>Beim Start Frage &lt;number&gt; (1 bis %1) zeigen.</translation>
    </message>
    <message>
        <source>Show the result bands and the chart at start.</source>
        <translation>Beim Start die Ergebnisbänder und das Diagramm zeigen.</translation>
    </message>
    <message>
        <source>Write the form for respondents of FILE to &lt;out.pdf&gt; and exit, with no window.</source>
        <translation>Den Fragebogen für Befragte aus FILE nach &lt;out.pdf&gt; schreiben und ohne Fenster beenden.</translation>
    </message>
    <message>
        <source>With --pdf: write the scoring key instead of the form.</source>
        <translation>Mit --pdf: den Auswertungsschlüssel statt des Fragebogens schreiben.</translation>
    </message>
    <message>
        <source>Writes questionnaires for the Quillane player: their questions, answers and result bands, drawn as the player draws them and checked as snr checks them.</source>
        <translation>Schreibt Fragebögen für den Quillane-Player: ihre Fragen, Antworten und Ergebnisbänder, gezeichnet wie der Player sie zeichnet und geprüft wie snr sie prüft.</translation>
    </message>
    <message>
        <source>A source (.toml) or questionnaire file (.snr) to open at start, or to write as a PDF.</source>
        <translation>Eine Quelle (.toml) oder Fragebogendatei (.snr), die beim Start geöffnet oder als PDF geschrieben wird.</translation>
    </message>
    <message>
        <source>one file at most</source>
        <translation>höchstens eine Datei</translation>
    </message>
    <message>
        <source>--key needs --pdf</source>
        <translation>--key braucht --pdf</translation>
    </message>
    <message>
        <source>--pdf needs a file name</source>
        <translation>--pdf braucht einen Dateinamen</translation>
    </message>
    <message>
        <source>--pdf needs a FILE to write</source>
        <translation>--pdf braucht eine FILE zum Schreiben</translation>
    </message>
    <message>
        <source>--pdf opens no window: it takes no --screenshot, --question or --results</source>
        <translation>--pdf öffnet kein Fenster: es nimmt kein --screenshot, --question oder --results</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>%1 is a source snr cannot read:
%2</source>
        <translation>%1 ist eine Quelle, die snr nicht lesen kann:
%2</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2</source>
        <translation>%1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>%1 was not opened: %2 is not a code page (%3)</source>
        <translation>%1 wurde nicht geöffnet: %2 ist keine Codepage (%3)</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <source>%1: cannot write the picture%2</source>
        <translation>%1: Das Bild kann nicht geschrieben werden%2</translation>
    </message>
</context>
<context>
    <name>Platform</name>
    <message>
        <source>neither DISPLAY nor WAYLAND_DISPLAY is set</source>
        <translation>weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt</translation>
    </message>
    <message>
        <source>%1 is not set</source>
        <translation>%1 ist nicht gesetzt</translation>
    </message>
    <message>
        <source>QT_QPA_PLATFORM is %1 and %2</source>
        <translation>QT_QPA_PLATFORM ist %1 und %2</translation>
    </message>
    <message>
        <source>no display to show the window on: %1</source>
        <translation>kein Bildschirm, auf dem das Fenster gezeigt werden kann: %1</translation>
    </message>
</context>
<context>
    <name>Player</name>
    <message>
        <source>the player opens only questionnaire files, whose names end in .snr.</source>
        <translation>der Player öffnet nur Fragebogendateien, deren Namen auf .snr enden.</translation>
    </message>
    <message>
        <source>%1: the player opens only files named *.snr</source>
        <translation>%1: der Player öffnet nur Dateien namens *.snr</translation>
    </message>
    <message>
        <source>%1: cannot create the folder</source>
        <translation>%1: Der Ordner kann nicht angelegt werden</translation>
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
        <translation>Änderungen an %1 speichern?</translation>
    </message>
    <message>
        <source>Changes you do not save are lost.</source>
        <translation>Nicht gespeicherte Änderungen gehen verloren.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The questionnaire cannot be tried while snr finds errors in it:
</source>
        <translation>Der Fragebogen kann nicht ausprobiert werden, solange snr Fehler darin findet:
</translation>
    </message>
    <message>
        <source>The player (%1) was not found in %2.</source>
        <translation>Der Player (%1) wurde in %2 nicht gefunden.</translation>
    </message>
    <message>
        <source>No temporary folder for the questionnaire: %1</source>
        <translation>Kein temporärer Ordner für den Fragebogen: %1</translation>
    </message>
    <message>
        <source>The player %1 did not start.</source>
        <translation>Der Player %1 ist nicht gestartet.</translation>
    </message>
    <message>
        <source>The help (writer.md) was not found. The writer looked in:
%1</source>
        <translation>Die Hilfe (writer.md) wurde nicht gefunden. Der Writer hat gesucht in:
%1</translation>
    </message>
    <message>
        <source>The help, %1, cannot be read.</source>
        <translation>Die Hilfe, %1, kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>%1 &amp;Help</source>
        <translation>%1-&amp;Hilfe</translation>
    </message>
    <message>
        <source>Show the writer&apos;s guide</source>
        <translation>Das Handbuch des Writers anzeigen</translation>
    </message>
    <message>
        <source>&amp;About %1</source>
        <translation>&amp;Über %1</translation>
    </message>
    <message>
        <source>%1 %2
Writes questionnaires for the Quillane player.</source>
        <translation>%1 %2
Schreibt Fragebögen für den Quillane-Player.</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Über %1</translation>
    </message>
</context>
<context>
    <name>writer::AnswerModel</name>
    <message>
        <source>Answer %1 text</source>
        <translation>Text von Antwort %1</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Antwort</translation>
    </message>
    <message>
        <source>Answer %1 points</source>
        <translation>Punkte von Antwort %1</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>points run from -9 to 99 in whole numbers, or from 0.1 to 0.9 in tenths</source>
        <translation>Punkte reichen von -9 bis 99 in ganzen Zahlen oder von 0.1 bis 0.9 in Zehnteln</translation>
    </message>
</context>
<context>
    <name>writer::BandEditor</name>
    <message>
        <source>Each band shows its text to everyone whose total lies between its low and high bound, both included.</source>
        <translation>Jedes Band zeigt seinen Text allen, deren Summe zwischen seiner unteren und oberen Grenze liegt, beide eingeschlossen.</translation>
    </message>
    <message>
        <source>band</source>
        <translation>Band</translation>
    </message>
    <message>
        <source>Bands</source>
        <translation>Bänder</translation>
    </message>
    <message numerus="yes">
        <source>A questionnaire holds at most %n result bands.</source>
        <translation>
            <numerusform>Ein Fragebogen enthält höchstens %n Ergebnisband.</numerusform>
            <numerusform>Ein Fragebogen enthält höchstens %n Ergebnisbänder.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>writer::BandModel</name>
    <message>
        <source>Band %1 low</source>
        <translation>Untere Grenze von Band %1</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>Band %1 high</source>
        <translation>Obere Grenze von Band %1</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Bis</translation>
    </message>
    <message>
        <source>Band %1 text</source>
        <translation>Text von Band %1</translation>
    </message>
    <message>
        <source>Result text</source>
        <translation>Ergebnistext</translation>
    </message>
    <message>
        <source>a bound is a number of four characters at most, from -999 to 9999 or a fraction such as 12.5</source>
        <translation>eine Grenze ist eine Zahl von höchstens vier Zeichen, von -999 bis 9999, oder ein Bruch wie 12.5</translation>
    </message>
</context>
<context>
    <name>writer::CodePageChooser</name>
    <message>
        <source>Choose the Code Page</source>
        <translation>Codepage wählen</translation>
    </message>
    <message>
        <source>A questionnaire file does not say which code page its texts are in. Here are the title and first question of %1 as each page reads them: choose the &amp;page in which they read right.</source>
        <translation>Eine Fragebogendatei gibt nicht an, in welcher Codepage ihre Texte stehen. Hier sind Titel und erste Frage von %1, wie jede Codepage sie liest: Wählen Sie die Code&amp;page, in der sie richtig lauten.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Code pages</source>
        <translation>Codepages</translation>
    </message>
    <message>
        <source>Code page</source>
        <translation>Codepage</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>First question</source>
        <translation>Erste Frage</translation>
    </message>
</context>
<context>
    <name>writer::Document</name>
    <message>
        <source>Type the title</source>
        <translation>Titel eingeben</translation>
    </message>
    <message>
        <source>Change the code page</source>
        <translation>Codepage ändern</translation>
    </message>
    <message>
        <source>Type question %1</source>
        <translation>Frage %1 eingeben</translation>
    </message>
    <message>
        <source>Insert an answer</source>
        <translation>Antwort einfügen</translation>
    </message>
    <message>
        <source>Remove an answer</source>
        <translation>Antwort entfernen</translation>
    </message>
    <message>
        <source>Move an answer</source>
        <translation>Antwort verschieben</translation>
    </message>
    <message>
        <source>Type an answer</source>
        <translation>Antwort eingeben</translation>
    </message>
    <message>
        <source>Change points</source>
        <translation>Punkte ändern</translation>
    </message>
    <message>
        <source>Insert a band</source>
        <translation>Band einfügen</translation>
    </message>
    <message>
        <source>Remove a band</source>
        <translation>Band entfernen</translation>
    </message>
    <message>
        <source>Move a band</source>
        <translation>Band verschieben</translation>
    </message>
    <message>
        <source>Change a low bound</source>
        <translation>Untere Grenze ändern</translation>
    </message>
    <message>
        <source>Change a high bound</source>
        <translation>Obere Grenze ändern</translation>
    </message>
    <message>
        <source>Type a band&apos;s text</source>
        <translation>Text eines Bandes eingeben</translation>
    </message>
    <message>
        <source>%1 is a questionnaire file and was left as it is: save the source under a name of its own (.toml), and Export to write questionnaire files</source>
        <translation>%1 ist eine Fragebogendatei und wurde nicht verändert: Speichern Sie die Quelle unter einem eigenen Namen (.toml) und schreiben Sie Fragebogendateien mit Exportieren</translation>
    </message>
    <message>
        <source>%1 was not written: snr finds errors that stop a questionnaire file:
%2</source>
        <translation>%1 wurde nicht geschrieben: snr findet Fehler, die eine Fragebogendatei verhindern:
%2</translation>
    </message>
    <message>
        <source>%1 is a source and was left as it is: export to a questionnaire file (.snr)</source>
        <translation>%1 ist eine Quelle und wurde nicht verändert: Exportieren Sie in eine Fragebogendatei (.snr)</translation>
    </message>
</context>
<context>
    <name>writer::FindingsList</name>
    <message>
        <source>Findings</source>
        <translation>Befunde</translation>
    </message>
    <message>
        <source>Error: </source>
        <translation>Fehler: </translation>
    </message>
    <message>
        <source>Warning: </source>
        <translation>Warnung: </translation>
    </message>
    <message>
        <source>About the questionnaire as a whole</source>
        <translation>Zum Fragebogen als Ganzes</translation>
    </message>
    <message>
        <source>snr check finds nothing to mend.</source>
        <translation>snr check findet nichts zu beheben.</translation>
    </message>
</context>
<context>
    <name>writer::HeaderFields</name>
    <message>
        <source>T&amp;itle:</source>
        <translation>T&amp;itel:</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Code &amp;page:</source>
        <translation>Code&amp;page:</translation>
    </message>
    <message>
        <source>Code page</source>
        <translation>Codepage</translation>
    </message>
    <message>
        <source>The code page the questionnaire&apos;s texts are stored in</source>
        <translation>Die Codepage, in der die Texte des Fragebogens gespeichert sind</translation>
    </message>
    <message>
        <source>Title: </source>
        <translation>Titel: </translation>
    </message>
</context>
<context>
    <name>writer::HelpWindow</name>
    <message>
        <source>%1 Help</source>
        <translation>%1-Hilfe</translation>
    </message>
    <message>
        <source>Guide</source>
        <translation>Handbuch</translation>
    </message>
</context>
<context>
    <name>writer::MainWindow</name>
    <message>
        <source>Pages</source>
        <translation>Seiten</translation>
    </message>
    <message>
        <source>&amp;Questions</source>
        <translation>&amp;Fragen</translation>
    </message>
    <message>
        <source>Re&amp;sults</source>
        <translation>E&amp;rgebnisse</translation>
    </message>
    <message>
        <source>Findings</source>
        <translation>Befunde</translation>
    </message>
    <message>
        <source>Divider between the questions and the fields</source>
        <translation>Trenner zwischen den Fragen und den Feldern</translation>
    </message>
    <message>
        <source>Divider between the fields and the preview</source>
        <translation>Trenner zwischen den Feldern und der Vorschau</translation>
    </message>
    <message>
        <source>Outcome chart</source>
        <translation>Ergebnisdiagramm</translation>
    </message>
    <message>
        <source>Divider between the bands and the chart</source>
        <translation>Trenner zwischen den Bändern und dem Diagramm</translation>
    </message>
    <message>
        <source>snr cannot read the questionnaire as it stands: the findings say why.</source>
        <translation>snr kann den Fragebogen in seinem jetzigen Zustand nicht lesen: Die Befunde sagen, warum.</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>untitled</source>
        <translation>unbenannt</translation>
    </message>
    <message>
        <source>Open a Questionnaire</source>
        <translation>Fragebogen öffnen</translation>
    </message>
    <message>
        <source>Questionnaires (*.toml *.snr);;Sources (*.toml);;Questionnaire files (*.snr);;All files (*)</source>
        <translation>Fragebögen (*.toml *.snr);;Quellen (*.toml);;Fragebogendateien (*.snr);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Reopen in Code &amp;Page…</source>
        <translation>In Code&amp;page erneut öffnen…</translation>
    </message>
    <message>
        <source>Read the questionnaire file again, its texts in another code page</source>
        <translation>Die Fragebogendatei erneut lesen, ihre Texte in einer anderen Codepage</translation>
    </message>
    <message>
        <source>Save the Source</source>
        <translation>Quelle speichern</translation>
    </message>
    <message>
        <source>Questionnaire sources (*.toml)</source>
        <translation>Fragebogenquellen (*.toml)</translation>
    </message>
    <message>
        <source>The questionnaire cannot be exported while snr finds errors in it:
</source>
        <translation>Der Fragebogen kann nicht exportiert werden, solange snr Fehler darin findet:
</translation>
    </message>
    <message>
        <source>Export the Questionnaire File</source>
        <translation>Fragebogendatei exportieren</translation>
    </message>
    <message>
        <source>Questionnaire files (*.snr)</source>
        <translation>Fragebogendateien (*.snr)</translation>
    </message>
    <message>
        <source>Show the &amp;Preview</source>
        <translation>&amp;Vorschau anzeigen</translation>
    </message>
    <message>
        <source>Show the question as the player shows it, beside its fields</source>
        <translation>Die Frage neben ihren Feldern so zeigen, wie der Player sie zeigt</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>E&amp;xtras</translation>
    </message>
    <message>
        <source>&amp;Try It in the Player</source>
        <translation>Im Player &amp;ausprobieren</translation>
    </message>
    <message>
        <source>Open the questionnaire as it stands in the player, at the question on show</source>
        <translation>Den Fragebogen in seinem jetzigen Zustand im Player öffnen, bei der angezeigten Frage</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Öffnen…</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Speichern &amp;unter…</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>&amp;Exportieren…</translation>
    </message>
    <message>
        <source>Save &amp;Chart as PNG…</source>
        <translation>Dia&amp;gramm als PNG speichern…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Drucken…</translation>
    </message>
    <message>
        <source>Export P&amp;DF…</source>
        <translation>PDF e&amp;xportieren…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Results</source>
        <translation>&amp;Ergebnisse</translation>
    </message>
    <message>
        <source>&amp;Next Question</source>
        <translation>&amp;Nächste Frage</translation>
    </message>
    <message>
        <source>&amp;Previous Question</source>
        <translation>&amp;Vorherige Frage</translation>
    </message>
    <message>
        <source>Save the Chart</source>
        <translation>Diagramm speichern</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>PNG-Bilder (*.png)</translation>
    </message>
</context>
<context>
    <name>writer::OutcomeChart</name>
    <message>
        <source>Outcome chart</source>
        <translation>Ergebnisdiagramm</translation>
    </message>
    <message>
        <source>Nothing to chart: the questionnaire cannot be read as it stands. The findings say what to change.</source>
        <translation>Nichts darzustellen: Der Fragebogen kann in seinem jetzigen Zustand nicht gelesen werden. Die Befunde sagen, was zu ändern ist.</translation>
    </message>
    <message>
        <source>Nothing to chart: a question has no answer a respondent can choose, so the questionnaire can never be submitted and no total is reached.</source>
        <translation>Nichts darzustellen: Eine Frage hat keine Antwort, die Befragte wählen können, daher kann der Fragebogen nie abgeschickt werden und keine Summe wird erreicht.</translation>
    </message>
</context>
<context>
    <name>writer::PaperDialog</name>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>PDF exportieren</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Dokument</translation>
    </message>
    <message>
        <source>The form, for respondents</source>
        <translation>Der Fragebogen, für Befragte</translation>
    </message>
    <message>
        <source>The scoring key</source>
        <translation>Der Auswertungsschlüssel</translation>
    </message>
    <message>
        <source>&amp;Document:</source>
        <translation>D&amp;okument:</translation>
    </message>
    <message>
        <source>Page &amp;Setup…</source>
        <translation>&amp;Seite einrichten…</translation>
    </message>
    <message>
        <source>Preview of the pages</source>
        <translation>Vorschau der Seiten</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Drucken…</translation>
    </message>
    <message>
        <source>&amp;Export PDF…</source>
        <translation>PDF &amp;exportieren…</translation>
    </message>
    <message>
        <source>Drawing the pages…</source>
        <translation>Die Seiten werden gezeichnet…</translation>
    </message>
    <message>
        <source>Printing…</source>
        <translation>Wird gedruckt…</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>PDF-Dokumente (*.pdf)</translation>
    </message>
    <message>
        <source>Writing %1…</source>
        <translation>%1 wird geschrieben…</translation>
    </message>
</context>
<context>
    <name>writer::PreviewPane</name>
    <message>
        <source>As the player shows it:</source>
        <translation>Wie der Player sie zeigt:</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Question %1 as the player draws it</source>
        <translation>Frage %1, wie der Player sie zeichnet</translation>
    </message>
</context>
<context>
    <name>writer::QuestionEditor</name>
    <message>
        <source>Question te&amp;xt:</source>
        <translation>Frage&amp;text:</translation>
    </message>
    <message>
        <source>Question text</source>
        <translation>Fragetext</translation>
    </message>
    <message>
        <source>answer</source>
        <translation>Antwort</translation>
    </message>
    <message>
        <source>Question %1 of %2</source>
        <translation>Frage %1 von %2</translation>
    </message>
    <message>
        <source>Question text: </source>
        <translation>Fragetext: </translation>
    </message>
    <message>
        <source>Answer %1 text: </source>
        <translation>Text von Antwort %1: </translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Antworten</translation>
    </message>
    <message numerus="yes">
        <source>A question holds at most %Ln answers.</source>
        <translation>
            <numerusform>Eine Frage enthält höchstens %Ln Antwort.</numerusform>
            <numerusform>Eine Frage enthält höchstens %Ln Antworten.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>writer::QuestionList</name>
    <message>
        <source>Questions</source>
        <translation>Fragen</translation>
    </message>
    <message>
        <source>(no text yet)</source>
        <translation>(noch kein Text)</translation>
    </message>
</context>
<context>
    <name>writer::RowList</name>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>%1 hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>%1 entfernen</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Nach &amp;oben</translation>
    </message>
    <message>
        <source>Move %1 up</source>
        <translation>%1 nach oben verschieben</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>Nach &amp;unten</translation>
    </message>
    <message>
        <source>Move %1 down</source>
        <translation>%1 nach unten verschieben</translation>
    </message>
    <message>
        <source>add %1 after the current one</source>
        <translation>%1 nach der aktuellen Zeile einfügen</translation>
    </message>
</context>
<context>
    <name>writer::RowModel</name>
    <message>
        <source>“%1” is not a number</source>
        <translation>„%1“ ist keine Zahl</translation>
    </message>
    <message>
        <source>%1 does not fit: %2</source>
        <translation>%1 passt nicht: %2</translation>
    </message>
</context>
</TS>
