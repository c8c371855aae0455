#pragma once

#include <QList>

/// A filtered view of a list, which shares the list's items instead of copying them. Positions are the
/// view's. It only reads: a room changes on the board when the rooms come again from the server.
template <typename T>
class MyCollectionDataDescriptor {
public:
    MyCollectionDataDescriptor() = default;

    template <typename Filter>
    MyCollectionDataDescriptor(QList<T> collection, Filter passes)
        : m_collection(std::move(collection))
    {
        for (qsizetype i = 0; i < m_collection.size(); ++i) {
            if (passes(m_collection.at(i)))
                m_shown.append(i);
        }
    }

    int getLength() const { return int(m_shown.size()); }
    const T& getItemAt(int index) const { return m_collection.at(m_shown.at(index)); }

private:
    QList<T> m_collection;
    QList<qsizetype> m_shown;
};
