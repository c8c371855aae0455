/*
 * Reads a QML scene through its tree of visual items. One depth-first walk gathers the visible
 * items, parents before their children, and both the search and the list of texts build on it,
 * leaving out what clipping or the window's edge hides. The search goes through that list
 * backwards, so of several matches the latest in the walk wins.
 */
#include "Scene.h"

#include <QQuickWindow>

namespace scene {

namespace {

void collect(QQuickItem* item, QList<QQuickItem*>& found)
{
    if (!item || !item->isVisible())
        return;
    found.append(item);
    for (QQuickItem* child : item->childItems())
        collect(child, found);
}

QQuickItem* findPiece(QQuickItem* root, const QString& wanted)
{
    const QList<QQuickItem*> all = items(root);
    const auto found = std::find_if(all.rbegin(), all.rend(), [&](const QQuickItem* item) {
        return (item->objectName() == wanted || textOf(item) == wanted) && !shownRect(item).isEmpty();
    });
    return found == all.rend() ? nullptr : *found;
}

} // namespace

QList<QQuickItem*> items(QQuickItem* root)
{
    QList<QQuickItem*> found;
    collect(root, found);
    return found;
}

// The item must be in a window, whose size is the outermost bound. An item 100 high at y = 580 in
// a window 600 high keeps 20.
QRectF shownRect(const QQuickItem* item)
{
    const auto bounds = [](const QQuickItem* of) {
        return of->mapRectToScene({0, 0, of->width(), of->height()});
    };
    QRectF shown = bounds(item) & QRectF({}, item->window()->size());
    for (const QQuickItem* above = item->parentItem(); above; above = above->parentItem()) {
        if (above->clip())
            shown &= bounds(above);
    }
    return shown.width() < 1 || shown.height() < 1 ? QRectF() : shown;
}

QString textOf(const QQuickItem* item)
{
    // In a password field displayText holds the mask characters, where text would give the
    // password itself.
    if (item->inherits("QQuickTextInput"))
        return item->property("displayText").toString();
    return item->inherits("QQuickText") || item->inherits("QQuickTextEdit")
               ? item->property("text").toString()
               : QString();
}

QStringList texts(QQuickItem* root)
{
    // Sorted by the rounded middle and then the left edge, so that labels of different heights in
    // one row read from left to right.
    std::multimap<std::pair<int, int>, QString> placed;
    for (const QQuickItem* item : items(root)) {
        const QString text = textOf(item);
        if (const QRectF rect = text.isEmpty() ? QRectF() : shownRect(item); !rect.isEmpty())
            placed.emplace(std::pair(qRound(rect.center().y()), qRound(rect.left())), text);
    }
    QStringList result;
    for (const auto& [place, text] : placed)
        result.append(text);
    return result;
}

QQuickItem* find(QQuickItem* root, const QString& path)
{
    // The whole path is tried first, so a text such as "3/4" can be found although it holds a
    // slash.
    if (QQuickItem* whole = findPiece(root, path); whole || !path.contains('/'))
        return whole;
    // A first piece that is not there gives a null root, in which nothing is found, so the answer
    // is null.
    return find(findPiece(root, path.section('/', 0, 0)), path.section('/', 1));
}

} // namespace scene
