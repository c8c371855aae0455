#pragma once

#include <QAbstractListModel>

#include <functional>

/// A list of values as a view's model. Each role is a member of the value or a function of it:
///
///     ItemModel<Tile> m_tiles{{"label", &Tile::label}, {"icon", [](const Tile& tile) { return …; }}};
template <typename T>
class ItemModel : public QAbstractListModel {
public:
    struct Role {
        template <typename Read>
        Role(const char* name, Read read)
            : name(name)
            , read([read](const T& item) { return QVariant::fromValue(std::invoke(read, item)); })
        {}

        QByteArray name;
        std::function<QVariant(const T&)> read;
    };

    ItemModel(std::initializer_list<Role> roles)
        : m_roles(roles)
    {}

    const QList<T>& items() const { return m_items; }
    /// Null for a row that does not exist, such as one that a view reports after the list has changed.
    const T* find(int row) const { return row >= 0 && row < m_items.size() ? &m_items[row] : nullptr; }

    /// Replaces the whole list; a view starts again at its top.
    void reset(QList<T> items = {})
    {
        beginResetModel();
        m_items = std::move(items);
        endResetModel();
    }

    /// Replaces the list row by row, matching rows by a key, so that a view stays where it is.
    template <typename Key>
    void update(const QList<T>& items, Key key)
    {
        const auto rowOf = [&key](const QList<T>& list, const T& item, int from) {
            const auto isSame = [&](const T& other) {
                return std::invoke(key, other) == std::invoke(key, item);
            };
            return int(std::find_if(list.begin() + from, list.end(), isSame) - list.begin());
        };
        for (int row = 0; row < items.size(); ++row) {
            while (row < m_items.size() && rowOf(items, m_items[row], row) == items.size())
                remove(row);
            const int found = rowOf(m_items, items[row], row);
            if (found == row && found < m_items.size()) {
                replace(row, items[row]);
                continue;
            }
            if (found < m_items.size())
                remove(found);
            insert(row, items[row]);
        }
        while (m_items.size() > items.size())
            remove(int(m_items.size()) - 1);
    }

    void insert(int row, T item)
    {
        beginInsertRows({}, row, row);
        m_items.insert(row, std::move(item));
        endInsertRows();
    }

    void replace(int row, T item)
    {
        m_items[row] = std::move(item);
        emit dataChanged(index(row), index(row));
    }

    void remove(int row)
    {
        beginRemoveRows({}, row, row);
        m_items.removeAt(row);
        endRemoveRows();
    }

    int rowCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : int(m_items.size());
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        const T* item = find(index.row());
        const auto number = std::size_t(role - Qt::UserRole);
        return item && number < m_roles.size() ? m_roles[number].read(*item) : QVariant();
    }

    QHash<int, QByteArray> roleNames() const override
    {
        QHash<int, QByteArray> names;
        for (const Role& role : m_roles)
            names.insert(Qt::UserRole + int(names.size()), role.name);
        return names;
    }

private:
    std::vector<Role> m_roles;
    QList<T> m_items;
};
