// termavik for an English-speaking user: the program started as it starts,
// in an environment that chooses English, shows its input dialog, its
// validation messages, its nine lines and its main window without a
// Cyrillic letter, the dialog laid out from its template as in Russian with
// every English text inside its control, and the figures with a full stop
// even where the locale writes a decimal comma.
#include "tests/language/shown_texts.h"
#include "tests/shell/shell_harness.h"

#include "framework/controlid.h"
#include "framework/dialogunits.h"
#include "suite/qt_language.h"
#include "tables/resource.h"
#include "tables/sourcedatatemplate.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace {

const std::vector<std::string> kEnglishSealedLines = {
    "Sks = 0.140000",  "lz = 3.310000",      "Sz = 2.026000",
    "Skv = 0.230496",  "SIGMAks = 1.120000", "tz = 20.000000",
    "tm1 = 20.000000", "tm2 = 20.000000",    "BETA 1,2 = 0.003413",
};

const std::vector<std::string> kEnglishPerforatedLines = {
    "Sks = 0.240000",  "lz = 1.002000",      "Sz = 0.641200",
    "Skv = 0.230496",  "SIGMAks = 1.920000", "tz = 20.000000",
    "tm1 = 20.000000", "tm2 = 20.000000",    "BETA 1,2 = 0.003413",
};

// The runs of this suite set the environment; a run that did not choose
// English would pass for the wrong reason.
class English : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_EQ(suite::ChosenLanguage(), "en"); }

    // Starts the program, playing `script` in its input dialog, which the
    // script must close; false when the start-up failed.
    bool Start(const std::function<void(QDialog&)>& script) {
        WhenModal([script](QWidget* dialog) { script(*static_cast<QDialog*>(dialog)); });
        const bool started = app.Start({});
        Settle();
        return started;
    }

    TestApp app;
};

QPushButton* Push(QDialog& w, int id) {
    return qobject_cast<QPushButton*>(Button(w, id));
}

std::vector<std::string> Lines(TestApp& app) {
    std::vector<std::string> lines;
    for (const QString& line : View(app)->DrawnLines())
        lines.push_back(line.toStdString());
    return lines;
}

TEST_F(English, TheDialogSpeaksEnglishWhereTheTemplatePutsIt) {
    QStringList texts;
    ASSERT_TRUE(Start([&](QDialog& w) {
        texts = EveryText(w);
        EXPECT_EQ(w.windowTitle(), "Input data");
        EXPECT_EQ(Push(w, IDOK)->text(), "Calculate");
        EXPECT_EQ(Push(w, IDCANCEL)->text(), "Cancel");
        EXPECT_EQ(Edit(w, IDC_TDOP)->accessibleName(), "tdop");
        // Shortened where English is longer, never moved.
        const DialogBaseUnits units = BaseUnitsOf(w.font());
        EXPECT_EQ(w.size(), MapDialogRect(units, 0, 0, 333, 235).size());
        for (const DialogControl& c : SourceDataTemplate().controls) {
            if (c.id == kNoControlId) continue;
            EXPECT_EQ(FindControl(&w, c.id)->geometry(), MapDialogRect(units, c.x, c.y, c.cx, c.cy))
                << c.id;
        }
        Push(w, IDCANCEL)->click();
    }));
    ASSERT_GT(texts.size(), 40);
    for (const QString& text : texts)
        EXPECT_FALSE(HasCyrillic(text)) << text.toStdString();
}

// Measured in the dialog's own font: a text wider than its room would be
// cut, or drawn over its neighbour.
TEST_F(English, EveryTextFitsItsControl) {
    std::vector<ShownText> shown;
    std::vector<std::pair<QString, bool>> inkCut;
    ASSERT_TRUE(Start([&](QDialog& w) {
        shown = ShownTexts(w);
        inkCut = InkCuts(w);
        Push(w, IDCANCEL)->click();
    }));
    EXPECT_EQ(shown.size(), 31u);  // the caption and 30 texts of controls
    EXPECT_EQ(TooWide(shown), std::vector<QString>());
    ASSERT_EQ(inkCut.size(), 22u);  // 18 labels and 4 radio buttons
    for (const auto& [text, cut] : inkCut)
        EXPECT_FALSE(cut) << text.toStdString();
}

struct Refusal {
    const char* name;
    int id;
    const char* text;
    std::string message;
};

class EnglishRefusal : public English, public ::testing::WithParamInterface<Refusal> {};

// The three messages are the program's own English ones in every language:
// the same texts as in Russian, and the box is titled with the program.
TEST_P(EnglishRefusal, NamesTheKindOfInputAndFocusesTheField) {
    const Refusal& c = GetParam();
    QString title, message;
    ASSERT_TRUE(Start([&](QDialog& w) {
        SetText(w, c.id, c.text);
        Push(w, IDOK)->setFocus();
        QTimer::singleShot(0, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                title = box->windowTitle();
                message = box->text();
                box->accept();
            }
        });
        QTest::keyClick(Push(w, IDOK), Qt::Key_Return);
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(w.focusWidget(), Edit(w, c.id));
        Push(w, IDCANCEL)->click();
    }));
    EXPECT_EQ(message.toStdString(), c.message);
    EXPECT_EQ(title, "termavik");
    EXPECT_TRUE(View(app)->DrawnLines().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Messages, EnglishRefusal,
    ::testing::Values(Refusal{"Number", IDC_B, "1,5", "Enter a number."},
                      Refusal{"Integer", IDC_NBOARDS, "2.5", "Enter an integer."},
                      Refusal{"Range", IDC_TC, "-274", "Enter a value between -273 and 500."}),
    [](const auto& info) { return std::string(info.param.name); });

struct Casing {
    const char* name;
    int button;
    const std::vector<std::string>* lines;
};

class EnglishLines : public English, public ::testing::WithParamInterface<Casing> {};

// The words of the lines are English; the figures, their order and the
// spacing are those of the Russian lines, with "." whatever the locale. The
// window round them has no Cyrillic letter either.
TEST_P(EnglishLines, NineLinesInAnEnglishWindow) {
    ASSERT_TRUE(Start([](QDialog& w) {
        Button(w, GetParam().button)->click();
        Push(w, IDOK)->click();
    }));
    EXPECT_EQ(Lines(app), *GetParam().lines);
    CMainFrame* frame = Frame(app);
    EXPECT_EQ(frame->windowTitle(), "Untitled - termavik");
    EXPECT_EQ(View(app)->accessibleName(), "Results");
    const QStringList texts = EveryText(*frame);
    EXPECT_TRUE(texts.contains(QStringLiteral("Print the active document")));
    for (const QString& text : texts)
        EXPECT_FALSE(HasCyrillic(text)) << text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Casings, EnglishLines,
                         ::testing::Values(Casing{"Sealed", IDC_CASE_SEALED, &kEnglishSealedLines},
                                           Casing{"Perforated", IDC_CASE_PERFORATED,
                                                  &kEnglishPerforatedLines}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
