/*
 * Renders a packaged SVG in the colour and size asked for; an icon that cannot be opened gives a
 * null image.
 */
#include "IconProvider.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

IconProvider::IconProvider()
    : QQuickImageProvider(Image)
{}

QImage IconProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize)
{
    QFile file(":/assets/icons/" + id.section('/', 0, 0) + ".svg");
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // For "bed/ff17457f" this is #ff17457f, alpha first; name() then writes #17457f into the SVG,
    // without the alpha.
    const QColor color('#' + id.section('/', 1));
    QSvgRenderer renderer(file.readAll().replace("currentColor", color.name().toLatin1()));

    QImage image(requestedSize.isEmpty() ? renderer.defaultSize() : requestedSize,
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    *size = image.size();
    return image;
}
