// termavik in the pseudo-language qps, which the build makes from the English
// catalogue: every text about 40 % longer and wrapped in "[" ... "~]". It
// shows two things. Every text of the dialog and every word of the lines
// comes out of the catalogue (an unmarked one would have been written past
// it). And the measuring of the English run measures: the dialog keeps its
// controls where the template puts them, so most of the lengthened texts no
// longer fit, and the check names exactly those, as the texts' own pixels
// tell for the labels and radio buttons.
#include "tests/language/shown_texts.h"
#include "tests/shell/shell_harness.h"

#include "suite/qt_language.h"
#include "tables/resource.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QRegularExpression>

#include <set>

namespace {

// A text as the pseudo-language writes it.
const QRegularExpression kMarked(QStringLiteral("^\\[[^\\[\\]]+~*\\]$"));

QString Source(const QString& pseudo) {
    QString text = pseudo.mid(1, pseudo.size() - 2);
    while (text.endsWith(u'~'))
        text.chop(1);
    return text;
}

class Pseudo : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_EQ(suite::ChosenLanguage(), "qps"); }

    // The dialog's texts as the program shows them at start-up, which is
    // then cancelled or, with `accept`, accepted.
    std::vector<ShownText> StartAndLook(bool accept, QStringList* names = nullptr,
                                        std::vector<std::pair<QString, bool>>* inkCut = nullptr) {
        std::vector<ShownText> shown;
        WhenModal([&](QWidget* dialog) {
            shown = ShownTexts(*dialog);
            if (inkCut) *inkCut = InkCuts(*dialog);
            if (names)
                for (QLineEdit* edit : dialog->findChildren<QLineEdit*>())
                    names->append(edit->accessibleName());
            const int button = accept ? IDOK : IDCANCEL;
            Button(*static_cast<QDialog*>(dialog), button)->click();
        });
        EXPECT_TRUE(app.Start({}));
        Settle();
        return shown;
    }

    TestApp app;
};

TEST_F(Pseudo, EveryTextOfTheDialogAndTheLinesComesFromTheCatalogue) {
    QStringList names;
    const std::vector<ShownText> shown = StartAndLook(true, &names);
    ASSERT_EQ(shown.size(), 31u);
    for (const ShownText& t : shown)
        EXPECT_TRUE(kMarked.match(t.text).hasMatch())
            << t.where.toStdString() << ": " << t.text.toStdString();
    ASSERT_EQ(names.size(), 18);
    for (const QString& name : names)
        EXPECT_TRUE(kMarked.match(name).hasMatch()) << name.toStdString();
    EXPECT_TRUE(kMarked.match(View(app)->accessibleName()).hasMatch());
    // The labels marked, " = " and the figures as in Russian.
    const QStringList lines = View(app)->DrawnLines();
    ASSERT_EQ(lines.size(), 9);
    for (qsizetype k = 0; k < lines.size(); ++k) {
        const QString label = lines[k].section(QStringLiteral(" = "), 0, 0);
        const QString rest = lines[k].section(QStringLiteral(" = "), 1);
        EXPECT_TRUE(kMarked.match(label).hasMatch()) << lines[k].toStdString();
        EXPECT_EQ(Source(label) + " = " + rest, QString::fromStdString(kSealedLines[k]));
    }
}

// The texts still fit with 40 % more: the push buttons, three group-box
// titles with room to spare and the one-letter label "b". All others are
// too wide for the fixed layout.
TEST_F(Pseudo, TheMeasureNamesExactlyTheTextsTooWideForTheFixedLayout) {
    const std::set<QString> fitting = {
        "Расчет", "Отмена", "Тип корпуса", "Размеры плат/шасси", "Параметры плат", "b"};
    std::vector<std::pair<QString, bool>> inkCut;
    const std::vector<ShownText> shown = StartAndLook(false, nullptr, &inkCut);
    int tooWide = 0;
    for (const ShownText& t : shown) {
        if (t.where == "caption") continue;
        EXPECT_EQ(t.Fits(), fitting.count(Source(t.text)) == 1) << t.text.toStdString();
        tooWide += !t.Fits();
    }
    EXPECT_EQ(tooWide, 24);
    EXPECT_EQ(TooWide(shown).size(), 24u);
    // The pixels agree with the metrics wherever they can tell.
    ASSERT_EQ(inkCut.size(), 22u);
    for (const auto& [text, cut] : inkCut)
        EXPECT_EQ(cut, fitting.count(Source(text)) == 0) << text.toStdString();
}

}  // namespace
