// The error box of a rejected figure, as the user and assistive tools see it:
// the typed text stays text, cannot turn the message around, and is cut
// short in the box while the edit box keeps all of it; what the box shows of
// it is shown whole, however long its words.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QTest>
#include <QTextLayout>
#include <algorithm>
#include <vector>

#include "app/unit1.h"
#include "tests/support/box_answerer.h"
#include "tests/support/qstring_print.h"

namespace {

using vibrosel_test::BoxSeen;

class RejectedText : public testing::Test {
  protected:
    void SetUp() override {
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    }

    // Types `text` as the mass and runs "Расчет"; the mass is the first figure
    // read, so its text is the one the box echoes.
    BoxSeen Calculate(const QString& text) {
        form.Edit1->setText(text);
        return vibrosel_test::TriggerAndAnswer(form.N2);
    }

    TForm1 form;
};

const QString kTail = " is not a valid floating point value.";

TEST_F(RejectedText, MarkupIsShownAndSpokenAsTyped) {
    const char* const texts[] = {"<h1>HUGE</h1>", "<a href=\"https://example.org/\">here</a>",
                                 "<b>1</b>&amp;<br>2"};
    for (const char* typed : texts) {
        SCOPED_TRACE(typed);
        BoxSeen box = Calculate(typed);
        ASSERT_TRUE(box.shown);
        EXPECT_EQ(box.format, Qt::PlainText);
        const QString expected = "'\u2068" + QString(typed) + "\u2069'" + kTail;
        EXPECT_EQ(box.text, expected);
        EXPECT_EQ(box.spoken, expected);  // a rich text would be read without its tags
    }
}

// The x position of the first character of every word of the message after
// the echoed text, as the box's font lays the whole message out on one line.
std::vector<qreal> TailWordPositions(const BoxSeen& box, Qt::LayoutDirection direction) {
    QTextLayout layout(box.text, box.font);
    QTextOption option;
    option.setTextDirection(direction);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    std::vector<qreal> xs;
    const int tail = box.text.lastIndexOf(kTail);
    xs.push_back(line.cursorToX(0));  // the opening quote
    for (int i = tail + 1; i < box.text.size(); ++i)
        if (box.text[i - 1] == ' ') xs.push_back(line.cursorToX(i));
    return xs;
}

TEST_F(RejectedText, RightToLeftTextCannotReorderTheMessage) {
    struct Case {
        const char* name;
        const char* typed;
    };
    const Case cases[] = {
        {"override", "\u202Eabc"},
        {"hebrew", "\u05D0\u05D1\u05D2"},
        {"arabic_with_digits", "\u0627\u0644 12"},
        {"stray_pop_then_override", "\u2069\u202Eabc"},
        {"open_isolate_then_override", "\u2067\u202Eabc"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BoxSeen box = Calculate(QString::fromUtf8(c.typed));
        ASSERT_TRUE(box.shown);
        ASSERT_TRUE(box.text.endsWith(kTail));
        // Whether the line takes its direction from the widget or from the text.
        for (Qt::LayoutDirection direction : {box.direction, Qt::LayoutDirectionAuto}) {
            std::vector<qreal> xs = TailWordPositions(box, direction);
            EXPECT_TRUE(std::is_sorted(xs.begin(), xs.end()) &&
                        std::adjacent_find(xs.begin(), xs.end()) == xs.end())
                << box.text.toStdString() << " under direction " << direction;
        }
    }
}

TEST_F(RejectedText, LongTextIsCutInTheBoxButKeptInTheEditBox) {
    struct Case {
        const char* name;
        QString typed;
        QString echoed;
    };
    const QString zhe = "\u0436";       // two bytes in UTF-8
    const QString face = "\U0001F600";  // outside the basic plane
    const Case cases[] = {
        {"exactly_the_limit", QString(200, 'x'), QString(200, 'x') + "\u2069"},
        {"one_more", QString(201, 'x'), QString(200, 'x') + "\u2069…"},
        {"a_megabyte", QString(1 << 20, 'x'), QString(200, 'x') + "\u2069…"},
        {"cyrillic", zhe.repeated(5000), zhe.repeated(200) + "\u2069…"},
        {"wide_characters", face.repeated(300), face.repeated(200) + "\u2069…"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BoxSeen box = Calculate(c.typed);
        ASSERT_TRUE(box.shown);
        EXPECT_EQ(box.text, "'\u2068" + c.echoed + "'" + kTail);
        EXPECT_EQ(form.Edit1->text(), c.typed);
        // The box lies within the screen (offscreen: 800 x 600 pixels).
        EXPECT_TRUE(box.available.contains(box.frame))
            << box.frame.width() << "x" << box.frame.height() << " on " << box.available.width()
            << "x" << box.available.height();
    }
}

// How many lines `text` takes in `font` at `width` when broken at word
// boundaries, and inside a word only where it is longer than a line.
int LinesAt(const QString& text, const QFont& font, int width) {
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    int lines = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        ++lines;
    }
    layout.endLayout();
    return lines;
}

// The bands of rows with ink in them: one for each line of text painted.
int InkedBands(const QImage& image) {
    int bands = 0;
    bool inBand = false;
    for (int y = 0; y < image.height(); ++y) {
        bool ink = false;
        for (int x = 0; x < image.width() && !ink; ++x)
            ink = qGray(image.pixel(x, y)) < 128;
        bands += ink && !inBand;
        inBand = ink;
    }
    return bands;
}

// A word longer than the widest box the screen allows is broken inside it,
// and the box grows down to hold every line, instead of running the word
// past its right edge.
TEST_F(RejectedText, AWordLongerThanTheBoxIsBrokenInsideIt) {
    struct Case {
        const char* name;
        QString typed;
    };
    const Case cases[] = {
        {"wide_latin_letters", QString(200, 'W')},
        {"cyrillic", QString("\u0436").repeated(200)},
        {"a_long_word_among_short_ones", "a b " + QString(180, 'm') + " c"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QImage painted;
        QRect label;
        int lines = 0, lineSpacing = 0;
        form.Edit1->setText(c.typed);
        BoxSeen box = vibrosel_test::TriggerAndAnswer(form.N2, [&] {
            auto* shown = QApplication::activeModalWidget()->findChild<QLabel*>("qt_msgbox_label");
            label = shown->contentsRect();
            lines = LinesAt(shown->text(), shown->font(), label.width());
            lineSpacing = QFontMetrics(shown->font()).lineSpacing();
            painted = shown->grab().toImage();
        });
        ASSERT_TRUE(box.shown);
        EXPECT_GE(lines, 3);  // the case is worth its name
        EXPECT_GE(label.height(), lines * lineSpacing);
        EXPECT_EQ(InkedBands(painted), lines);
        EXPECT_TRUE(box.available.contains(box.frame));
    }
}

}  // namespace
