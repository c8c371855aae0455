#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// A strip of tabs with its fold-out grid. It outlives its view, so a screen reopens on the tab it was left
/// on.
class FilterTabs : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by a mediator")
    Q_PROPERTY(QStringList labels MEMBER m_labels NOTIFY labelsChanged)
    /// The tabs' object names, where they have any.
    Q_PROPERTY(QStringList names MEMBER m_names NOTIFY labelsChanged)
    Q_PROPERTY(int currentIndex READ currentIndex NOTIFY currentIndexChanged)
    Q_PROPERTY(bool isMore MEMBER m_isMore NOTIFY isMoreChanged)

public:
    /// -1 while no tab has been chosen.
    int currentIndex() const { return m_currentIndex; }

    void setLabels(const QStringList& labels, const QStringList& names = {});
    /// Shows a tab and reports it, even when it is the current one.
    void setIndex(int index);
    /// Shows the kept tab again, or the first when none is kept or the list has become too short for it.
    void reopen();
    /// Forgets the tab and folds the grid in.
    void cleanIndex();

    /// The user's tap on a tab or on a tile of the grid.
    Q_INVOKABLE void tabBar_triggeredHander(int index);
    Q_INVOKABLE void moreButton_triggeredHander(bool isMore);

signals:
    void labelsChanged();
    void currentIndexChanged();
    void isMoreChanged();
    void tabShown(int index);

private:
    QStringList m_labels;
    QStringList m_names;
    int m_currentIndex = -1;
    bool m_isMore = false;
};
