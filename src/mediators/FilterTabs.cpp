/*
 * Keeps a tab strip's labels, chosen tab and fold-out state, and reports changes by signals. Each
 * choice of a tab goes through `setIndex`, which ignores an index outside the labels, so the
 * labels must be set first.
 */
#include "FilterTabs.h"

void FilterTabs::setLabels(const QStringList& labels, const QStringList& names)
{
    if (labels == m_labels && names == m_names)
        return;
    m_labels = labels;
    m_names = names;
    emit labelsChanged();
}

void FilterTabs::setIndex(int index)
{
    if (index < 0 || index >= m_labels.size())
        return;
    m_currentIndex = index;
    emit currentIndexChanged();
    emit tabShown(index);
}

void FilterTabs::reopen()
{
    // With three labels a kept 4 becomes 0, and so does -1. Without labels `setIndex` ignores the
    // 0.
    setIndex(m_currentIndex < m_labels.size() ? std::max(m_currentIndex, 0) : 0);
}

void FilterTabs::cleanIndex()
{
    m_currentIndex = -1;
    m_isMore = false;
    emit currentIndexChanged();
    emit isMoreChanged();
}

void FilterTabs::tabBar_triggeredHander(int index)
{
    if (index != m_currentIndex)
        setIndex(index);
}

void FilterTabs::moreButton_triggeredHander(bool isMore)
{
    m_isMore = isMore;
    emit isMoreChanged();
}
