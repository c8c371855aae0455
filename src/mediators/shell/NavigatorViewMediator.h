/*
 * Gives QML the tab rows and three values: the selected tab, whether a sub screen is in front, and
 * the number of messages. The three share one change signal, so a method sets all that it changes
 * before it emits.
 */
#pragma once

#include "constant/MainView.h"
#include "mediators/Mediator.h"

/// Moves between the tab pages and the sub screens, along the back stack of screen ids.
class NavigatorViewMediator : public Mediator, public QmlSingleton<NavigatorViewMediator> {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QAbstractItemModel* tabs READ tabs CONSTANT)
    Q_PROPERTY(int selectedIndex MEMBER m_selectedIndex NOTIFY changed)
    Q_PROPERTY(bool showsSubScreen MEMBER m_showsSubScreen NOTIFY changed)
    Q_PROPERTY(int messageCount MEMBER m_messageCount NOTIFY changed)

public:
    explicit NavigatorViewMediator(const Beans& beans);

    // Constant because the model object stays the same; its rows are replaced inside it.
    QAbstractItemModel* tabs() { return &m_tabs; }

signals:
    void changed();

private:
    struct Tab {
        QString label;
        // The `MainView` id of the tab, which `showTab` compares and QML reads as "screenId".
        QString action;
        QString view;
        QString defaultSelectedIcon;
        QString defaultIcon;
    };

    void viewAdded() override;
    void viewRemoved() override;

    void showSubView();
    void doShowSubView();
    void showTab(const QString& id);
    void showMessage() { showTab(MainView::MESSAGE); }
    void showSetting() { showTab(MainView::MORE); }
    void toBack();
    void refreshMsgNumFunc();
    void checkWorkStation();

    ItemModel<Tab> m_tabs{{"label", &Tab::label},
                          {"screenId", &Tab::action},
                          {"view", &Tab::view},
                          {"defaultSelectedIcon", &Tab::defaultSelectedIcon},
                          {"defaultIcon", &Tab::defaultIcon}};
    // A row of `m_tabs`, not a fixed page: contacts is 2 with the message tab and 1 without.
    int m_selectedIndex = 0;
    bool m_showsSubScreen = false; // where the navigator is going, even while it slides
    int m_messageCount = 0;
};
