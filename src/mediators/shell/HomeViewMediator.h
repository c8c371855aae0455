#pragma once

#include "SearchInput.h"
#include "mediators/Mediator.h"

/// The tiles that open the working screens, and the search that finds their room or a number to call.
class HomeViewMediator : public Mediator, public QmlSingleton<HomeViewMediator> {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QAbstractItemModel* tiles READ tiles CONSTANT)
    Q_PROPERTY(SearchInput* search READ search CONSTANT)

public:
    explicit HomeViewMediator(const Beans& beans);

    QAbstractItemModel* tiles() { return &m_tiles; }
    SearchInput* search() { return &m_search; }

    Q_INVOKABLE void list_changeHandler(int row);
    void pageLeft() override;

signals:
    void roomWanted();

private:
    struct Tile {
        QString label;
        QString event;
        QString icon;
    };

    void viewAdded() override;
    void viewRemoved() override { pageLeft(); }

    void doSearchHandler();
    void txtSearch_changeHandler(const QString& key);
    void resultPicked(const SearchData& entry);
    void changeView(const QString& screenId);

    ItemModel<Tile> m_tiles{{"label", &Tile::label}, {"texture", &Tile::icon}};
    SearchInput m_search;
    Timer m_keypadDelay;
    /// The screen of a tile that waits for its room.
    QString type;
};
