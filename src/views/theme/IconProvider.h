#pragma once

#include <QQuickImageProvider>

/// Draws a packaged icon in a colour: "image://icon/bed/ff17457f".
class IconProvider : public QQuickImageProvider {
public:
    IconProvider();

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;
};
