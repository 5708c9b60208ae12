#pragma once

#include <QColor>
#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <optional>

namespace forms {

// A font as the form designer gives it: face, character height in pixels,
// weight and, where it differs from the window's, a colour. Character sets
// need no setting: every text is Unicode here.
struct FontSetting {
    QString family;
    int pixelHeight = 0;
    bool bold = false;
    std::optional<QColor> color = std::nullopt;
};

// Gives the widget the font in the face that is installed (InstalledFace).
void ApplyFont(QWidget& widget, const FontSetting& font);

// Geometry in client coordinates at 96 dots per inch.
struct Bounds {
    int left, top, width, height;
};

// A control's own font where it differs from the window's; a control given
// one takes it before it first lays out its text.
using OwnFont = std::optional<FontSetting>;

// A static label without border, left-aligned on its parent's background,
// that sizes itself to its text: it keeps its top-left corner and grows or
// shrinks to the right as its text or font changes. The designed size is only
// the starting point.
class TLabel : public QLabel {
    Q_OBJECT
  public:
    TLabel(QWidget* parent, const QString& name, Bounds bounds, const QString& caption,
           const OwnFont& font = std::nullopt);
    void SetCaption(const QString& caption);
    QString Caption() const { return text(); }
    // The size QLabel gives a plain text that is not wrapped, from one
    // measurement of it instead of QLabel's three (at its preferred, widest
    // and narrowest widths, which are all one for such a text); for any
    // other label, QLabel's own.
    QSize sizeHint() const override;
    // Lets the user select the text with the mouse and copy it (Ctrl+C or the
    // context menu). The label takes the focus only when clicked, so the Tab
    // key still goes from edit box to edit box alone.
    void AllowCopy();

  protected:
    void changeEvent(QEvent* event) override;
    // Qt gives a plain-text label no menu of its own: Copy and Select All,
    // with the desktop's words for them.
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

  private:
    // Measured by sizeHint() in one go: plain text, not wrapped, with no
    // frame, margin, indent, picture or buddy, and not selectable (a
    // selectable label measures its text document).
    bool PlainUnwrapped() const;
    // The text becomes selectable when the user first reaches for it: a
    // selectable label carries a text document of its own, which nine
    // results would build at every start for nothing.
    void MakeSelectable();
    bool copyable_ = false;
    bool built_ = false;  // sized once at the end of construction
};

// A standard single-line edit box that takes any text: no length limit and no
// filtering of characters.
class TEdit : public QLineEdit {
    Q_OBJECT
  public:
    TEdit(QWidget* parent, const QString& name, Bounds bounds, const QString& text,
          const OwnFont& font = std::nullopt);
};

// A panel with a raised edge and its caption centred in it.
class TPanel : public QLabel {
    Q_OBJECT
  public:
    TPanel(QWidget* parent, const QString& name, Bounds bounds, const QString& caption,
           const OwnFont& font = std::nullopt);
};

}  // namespace forms
