/*
 * Turns a dialog template into Qt widgets. X and Y scale dialog units to pixels, DialogSize sizes
 * a whole dialog, and BuildDialogItems makes a label or push button for each item.
 */
#include "DialogBuilder.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace {
// Four horizontal units become six pixels and eight vertical units thirteen, truncated: X(40) is
// 60 and Y(16) is 26.
int X(int du) { return du * 6 / 4; }
int Y(int du) { return du * 13 / 8; }
}

QImage ToImage(const Raster& raster)
{
    // The raster's bytes are read as rows of three bytes a pixel with no padding; copy() detaches
    // the image from the raster so it outlives it.
    QImage image(raster.Bytes(), raster.Width(), raster.Height(), raster.Width() * 3, QImage::Format_RGB888);
    return image.copy();
}

QSize DialogSize(int cx, int cy)
{
    return QSize(X(cx), Y(cy));
}

QSize DialogSize(const DialogTemplate& dialog)
{
    return DialogSize(dialog.cx, dialog.cy);
}

void BuildDialogItems(QWidget& widget, const DialogTemplate& dialog, QDialog* closer)
{
    for (const DialogItem& item : dialog.items) {
        const QRect box(X(item.x), Y(item.y), X(item.cx), Y(item.cy));
        if (item.kind == DialogItemKind::Icon) {
            auto* icon = new QLabel(&widget);
            icon->setPixmap(QPixmap::fromImage(ToImage(item.image)));
            // An icon takes its image's own size at the item's corner, not the template's box.
            icon->setGeometry(QRect(box.topLeft(), QSize(item.image.Width(), item.image.Height())));
        } else if (item.kind == DialogItemKind::Static) {
            auto* text = new QLabel(QString::fromStdString(item.text), &widget);
            text->setWordWrap(true);
            // The label is Y(8), 13 pixels, taller than its box.
            text->setGeometry(box.adjusted(0, 0, 0, Y(8)));
        } else {
            auto* button = new QPushButton(QString::fromStdString(item.text), &widget);
            button->setGeometry(box);
            button->setDefault(true);
            if (closer != nullptr) {
                const int id = item.id;
                // The id is captured by value; a click ends the closer's exec with it, which
                // DoModal returns.
                QObject::connect(button, &QPushButton::clicked, closer, [closer, id] { closer->done(id); });
            }
        }
    }
}
