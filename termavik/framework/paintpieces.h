#pragma once

// Two ways of drawing that the style of termavik uses and its start-up
// yardsticks share, header-only so that those bare programs need none of
// the layer.

#include <algorithm>

#include <QColor>
#include <QGroupBox>
#include <QPainter>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QStyle>
#include <QStyleOption>
#include <QWidget>

// Qt's raster engine hands every batch of 96 or more spans of a shape to its
// thread pool and waits for it. An anti-aliased outline some 40 rows high, or
// a line along a window-wide bar (one span per pixel), makes such batches:
// starting threads and waiting for them costs far more than drawing a few
// thousand pixels, on one core above all. Such shapes are therefore drawn in
// pieces of `piece` that each stay below that batch; every pixel is covered
// as it is in one piece, the clip only chooses which piece writes it.
template <class Draw>
void DrawInPieces(QPainter& painter, const QRect& area, QSize piece, Draw draw) {
    for (int y = area.top(); y <= area.bottom(); y += piece.height()) {
        for (int x = area.left(); x <= area.right(); x += piece.width()) {
            painter.save();
            painter.setClipRect(QRect(QPoint(x, y), piece), Qt::IntersectClip);
            draw();
            painter.restore();
        }
    }
}

// The frame of a group box as the Fusion style draws it from its image: a
// faint outline with rounded corners, a fainter line inside it and a slightly
// darkened inside, in colours that only shade the window's own. The frame
// starts below the title, by the title's height and a small gap.
inline void DrawFusionGroupBoxFrame(const QStyle& style, const QStyleOption& option,
                                    QPainter& painter, const QWidget* widget) {
    constexpr int kGap = 3;
    int top = kGap;
    auto* box = qobject_cast<const QGroupBox*>(widget);
    if (!box || box->isCheckable() || !box->title().isEmpty()) {
        top += std::max(style.pixelMetric(QStyle::PM_ExclusiveIndicatorHeight, &option, widget),
                        option.fontMetrics.height());
    }
    // Through the middle of the outermost pixels.
    const QRectF outline =
        QRectF(option.rect.adjusted(1, top + 1, 0, 0)).adjusted(0.5, 0.5, -0.5, -0.5);
    // Bands of whole rows (see DrawInPieces).
    const QRect frame = outline.toAlignedRect();
    DrawInPieces(painter, frame, QSize(frame.width(), 24), [&] {
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.fillRect(outline.adjusted(0.5, 0.5, -0.5, -0.5), QColor(0, 0, 0, 3));
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QColor(0x75, 0x75, 0x75, 0x32));
        painter.drawRoundedRect(outline, 1, 1);
        painter.setPen(QColor(0, 0, 0, 4));
        painter.drawRect(outline.adjusted(1, 1, -1, -1));
    });
}
