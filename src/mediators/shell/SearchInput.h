#pragma once

#include "platform/container/BackKey.h"
#include "platform/container/ItemModel.h"
#include "platform/device/Clock.h"
#include "vo/SearchData.h"

#include <QtQml/qqmlregistration.h>

/// The state of the search box and its keypad. It searches nothing itself: it reports keys and picks to its
/// owner, and turns a quick run of search requests into one.
class SearchInput : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the home tab")
    Q_PROPERTY(bool isOpen READ isOpen NOTIFY changed)
    Q_PROPERTY(bool showsPrompt MEMBER m_showsPrompt NOTIFY changed)
    Q_PROPERTY(QString text READ text NOTIFY changed)
    Q_PROPERTY(QAbstractItemModel* dataProvider READ dataProvider CONSTANT)

public:
    static constexpr auto CALL_KEY = "call";

    explicit SearchInput(BackKey& backKey);

    bool isOpen() const { return m_opening != nullptr; }
    /// The digits typed so far.
    QString text() const { return label; }
    /// The text of the last search request.
    QString keyword() const { return m_keyword; }
    ItemModel<SearchData>* dataProvider() { return &m_results; }

    Q_INVOKABLE void openList();
    Q_INVOKABLE void closeList();
    /// Takes a digit, the empty text for backspace, or "call".
    Q_INVOKABLE void press(const QString& key);
    Q_INVOKABLE void pick(int row);
    void search(const QString& key);

    /// With none, a search request is reported at once.
    Clock::Duration delay = 500ms;

signals:
    void changed();
    void closed();
    void keyPressed(const QString& key);
    void picked(const SearchData& entry);
    void doSearch();

private:
    BackKey& m_backKey;
    std::unique_ptr<QObject> m_opening;
    QString label;
    QString m_keyword;
    bool m_showsPrompt = true;
    Timer timer;
    ItemModel<SearchData> m_results{{"name", [](const SearchData& entry) { return entry.name().str(); }}};
};
