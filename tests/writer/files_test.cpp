// The document's files: Open of sources and questionnaire files, Save of the source, Export of
// the file; what fails leaves the document and the files as they were.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "tests/writer/fixtures.h"
#include "tools/snr/source.h"

namespace writer::test {
namespace {

namespace fs = std::filesystem;

QString qpath(const fs::path& path) {
    return QString::fromStdString(path.string());
}

// Opening the example's source and its file, saving the source and exporting: the saved source
// opens to the same draft, and snr packs it to the bytes of the file opened and of Export.
TEST(DocumentFiles, EveryExampleSavesAndExportsWhatItOpened) {
    for (const Example& e : examples()) {
        for (const fs::path& opened : {e.source, e.file}) {
            SCOPED_TRACE(opened.filename().string());
            TempFolder folder;
            Document doc;
            ASSERT_TRUE(doc.open(qpath(opened), e.codePage).ok());
            EXPECT_EQ(doc.draft(), draftOf(contents(e.source)));
            EXPECT_EQ(doc.filePath(), qpath(opened));
            EXPECT_FALSE(doc.isModified());
            const QString saved = pathIn(folder, "saved.toml");
            const QString exported = pathIn(folder, "exported.snr");
            ASSERT_TRUE(doc.save(saved).ok());
            ASSERT_TRUE(doc.exportTo(exported).ok());
            EXPECT_EQ(doc.filePath(), saved);
            EXPECT_EQ(packed(contents(folder.path("saved.toml"))), contents(e.file));
            EXPECT_EQ(contents(folder.path("exported.snr")), contents(e.file));
            Document reopened;
            ASSERT_TRUE(reopened.open(saved).ok());
            EXPECT_EQ(reopened.draft(), doc.draft());
        }
    }
}

// A file read in a code page other than its own shows the wrong letters, but every byte still
// comes back.
TEST(DocumentFiles, AFileOpenedInTheSystemsPageKeepsEveryByte) {
    for (const Example& e : examples()) {
        SCOPED_TRACE(e.name);
        TempFolder folder;
        Document doc;
        ASSERT_TRUE(doc.open(qpath(e.file)).ok());
        EXPECT_EQ(doc.draft().codePage, quillane::kDefaultCodePage);
        ASSERT_TRUE(doc.save(pathIn(folder, "saved.toml")).ok());
        EXPECT_EQ(packed(contents(folder.path("saved.toml"))), contents(e.file));
    }
}

// What a file holds, not its name, says what it is: a source named as a questionnaire file
// is, or with no suffix at all, opens as a source, Save replaces it and Export leaves it alone;
// a questionnaire file named as a source opens as a questionnaire file, Save leaves it alone
// and Export replaces it.
TEST(DocumentFiles, WhatAFileHoldsDecidesWhatItIsWhateverItsName) {
    const Example example = examples().front();
    const struct {
        const char* name;
        snr::Kind kind;
    } cases[] = {
        {"source.toml", snr::Kind::source},
        {"source.snr", snr::Kind::source},
        {"source", snr::Kind::source},
        {"questionnaire.snr", snr::Kind::questionnaire},
        {"questionnaire.toml", snr::Kind::questionnaire},
        {"questionnaire", snr::Kind::questionnaire},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const bool source = c.kind == snr::Kind::source;
        const std::string bytes = contents(source ? example.source : example.file);
        TempFolder folder;
        const QString file = qpath(folder.file(c.name, bytes));
        Document doc;
        const auto opened = doc.open(file, example.codePage);
        ASSERT_TRUE(opened.ok()) << opened.error.toStdString();
        EXPECT_EQ(doc.fileKind(), c.kind);
        EXPECT_EQ(doc.draft(), draftOf(contents(example.source)));
        EXPECT_EQ(questionnaireAt(file).has_value(), !source);

        doc.setTitle("Changed");
        const auto saved = doc.save(file);
        EXPECT_EQ(saved.ok(), source) << saved.error.toStdString();
        EXPECT_EQ(contents(file.toStdString()), source ? toSource(doc.draft()) : bytes);
        if (source) folder.file(c.name, bytes);  // the source as it was, for Export to meet
        const auto exported = doc.exportTo(file);
        EXPECT_EQ(exported.ok(), !source) << exported.error.toStdString();
        EXPECT_EQ(contents(file.toStdString()), source ? bytes : *doc.packed().value);
    }
}

TEST(DocumentFiles, SavingMarksTheDocumentUnmodifiedUntilTheNextEdit) {
    TempFolder folder;
    Document doc;
    int fileStates = 0;
    QObject::connect(&doc, &Document::fileStateChanged, [&] { ++fileStates; });
    doc.setTitle("Draft");
    EXPECT_TRUE(doc.isModified());
    ASSERT_TRUE(doc.save(pathIn(folder, "a.toml")).ok());
    EXPECT_FALSE(doc.isModified());
    EXPECT_GE(fileStates, 2);
    doc.setTitle("Draft 2");
    EXPECT_TRUE(doc.isModified());
    doc.undoStack().undo();
    EXPECT_FALSE(doc.isModified());
}

// A document with an edit made after opening fullDraft(), to see that nothing of it moves.
struct Snapshot {
    explicit Snapshot(const Document& doc)
        : draft(doc.draft()),
          path(doc.filePath()),
          modified(doc.isModified()),
          generation(doc.generation()) {}
    bool operator==(const Snapshot&) const = default;
    snr::Draft draft;
    QString path;
    bool modified;
    quint64 generation;
};

TEST(DocumentFiles, AFailedOpenLeavesTheDocumentAsItWas) {
    struct Case {
        const char* name;
        std::function<QString(const TempFolder&)> file;
        int codePage;
        const char* says;
    };
    const Case cases[] = {
        {"no such file", [](const TempFolder& f) { return pathIn(f, "missing.toml"); }, 0,
         "cannot be opened"},
        {"a folder", [](const TempFolder& f) { return qpath(f.path()); }, 0, "is a folder"},
        {"broken TOML",
         [](const TempFolder& f) { return qpath(f.file("broken.toml", "title = \"open\n")); }, 0,
         "broken.toml:1: error"},
        {"a source with errors",
         [](const TempFolder& f) { return qpath(f.file("bad.toml", "title = 3\n")); }, 0,
         "bad.toml:1: error: title: must be a string"},
        {"a questionnaire file cut short",
         [](const TempFolder& f) {
             const std::string bytes = contents(examples().front().file);
             return qpath(f.file("cut.snr", bytes.substr(0, bytes.size() / 2)));
         },
         0, "cannot be opened: "},
        {"a code page we do not have",
         [](const TempFolder&) { return qpath(examples().front().file); }, 1200,
         "1200 is not a code page"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        Document doc;
        ASSERT_TRUE(doc.open(qpath(folder.file("full.toml", toSource(fullDraft())))).ok());
        doc.setTitle("edited");
        const Snapshot before(doc);
        const int steps = doc.undoStack().count();
        int changes = 0;
        QObject::connect(&doc, &Document::changed, [&] { ++changes; });
        const QString file = c.file(folder);
        const auto opened = doc.open(file, c.codePage);
        ASSERT_FALSE(opened.ok());
        EXPECT_TRUE(opened.error.startsWith(file)) << opened.error.toStdString();
        EXPECT_TRUE(opened.error.contains(c.says)) << opened.error.toStdString();
        EXPECT_EQ(Snapshot(doc), before);
        EXPECT_EQ(doc.undoStack().count(), steps);
        EXPECT_EQ(changes, 0);
    }
}

TEST(DocumentFiles, AFailedSaveLeavesTheDocumentAndTheFileAsTheyWere) {
    struct Case {
        const char* name;
        std::function<QString(const TempFolder&)> file;
        const char* says;
    };
    const Case cases[] = {
        {"a folder that does not exist", [](const TempFolder& f) { return pathIn(f, "no/a.toml"); },
         "does not exist"},
        {"a folder", [](const TempFolder& f) { return qpath(f.path()); }, "is a folder"},
        {"a questionnaire file",
         [](const TempFolder& f) {
             return qpath(f.file("q.snr", contents(examples().front().file)));
         },
         "is a questionnaire file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        Document doc;
        doc.setTitle("unsaved work");
        const Snapshot before(doc);
        const QString file = c.file(folder);
        const std::string there = contents(file.toStdString());
        const auto saved = doc.save(file);
        ASSERT_FALSE(saved.ok());
        EXPECT_TRUE(saved.error.startsWith(file)) << saved.error.toStdString();
        EXPECT_TRUE(saved.error.contains(c.says)) << saved.error.toStdString();
        EXPECT_EQ(Snapshot(doc), before);
        EXPECT_EQ(contents(file.toStdString()), there);
    }
}

TEST(DocumentFiles, ExportRefusesADraftWithErrorsAndSaysWhy) {
    TempFolder folder;
    Document doc;
    ASSERT_TRUE(doc.open(qpath(folder.file("full.toml", toSource(fullDraft())))).ok());
    doc.setAnswerPoints(0, 0, 100);
    const QString target = pathIn(folder, "out.snr");
    const auto exported = doc.exportTo(target);
    ASSERT_FALSE(exported.ok());
    EXPECT_TRUE(exported.error.contains("Question 1, Answer 1 points: points 100 do not fit"))
        << exported.error.toStdString();
    EXPECT_FALSE(fs::exists(folder.path("out.snr")));
    // Saving the source keeps the work, errors and all.
    EXPECT_TRUE(doc.save(pathIn(folder, "work.toml")).ok());
    EXPECT_NE(contents(folder.path("work.toml")).find("points = 100"), std::string::npos);
}

TEST(DocumentFiles, ExportNeverReplacesASource) {
    TempFolder folder;
    const fs::path source = folder.file("full.toml", toSource(fullDraft()));
    Document doc;
    ASSERT_TRUE(doc.open(qpath(source)).ok());
    const auto exported = doc.exportTo(qpath(source));
    ASSERT_FALSE(exported.ok());
    EXPECT_TRUE(exported.error.contains("is a source")) << exported.error.toStdString();
    EXPECT_EQ(contents(source), toSource(fullDraft()));
}

}  // namespace
}  // namespace writer::test
