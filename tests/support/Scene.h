#pragma once

#include <QQuickItem>

/// Reading what a window shows.
namespace scene {

/// The visible items at and below `root`, in painting order. `findChild` would miss the delegates of lists.
QList<QQuickItem*> items(QQuickItem* root);

/// What can be seen of an item, in window coordinates; empty when it is clipped or scrolled away.
QRectF shownRect(const QQuickItem* item);

/// The text of a label or a field, as a person reads it; empty for any other item.
QString textOf(const QQuickItem* item);

/// The texts shown at and below `root`, from the top left.
QStringList texts(QQuickItem* root);

/// The frontmost shown item with that object name or exactly that text; null when there is none.
/// In "list/101", each piece is looked for inside the one before.
QQuickItem* find(QQuickItem* root, const QString& path);

} // namespace scene
