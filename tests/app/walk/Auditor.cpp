/*
 * Follows a user through the application and holds what the server is told and books against what
 * the screens showed. readScreen keeps the rooms, the chosen articles and the cart's amounts as
 * last read; checkCall compares a call that changes rooms with them, and checkBooks does the same
 * for article lines new in the books. The checks go by this memory and not by the live screen, so
 * readScreen has to run around each action of the user.
 */
#include "Auditor.h"

#include "mediators/board/RoomsListScreenMediator.h"
#include "support/Printers.h"
#include "support/Scene.h"

#include <QRegularExpression>

Auditor::Auditor(Driver& driver, sim::HotelServer& server)
    : m_driver(driver)
    , m_server(server)
{}

// Searches from the end of the list, so of several screens on show the last one wins; one with an
// empty shown rectangle is passed over. Gives an empty string when none is left.
QString Auditor::screen() const
{
    static const QRegularExpression className("^[A-Z]\\w+(Screen|View)$");
    const QList<QQuickItem*> items = scene::items(&m_driver.item("rootView"));
    const auto front = std::find_if(items.rbegin(), items.rend(), [](const QQuickItem* item) {
        return className.match(item->objectName()).hasMatch() && !scene::shownRect(item).isEmpty();
    });
    return front == items.rend() ? QString() : (*front)->objectName();
}

void Auditor::readScreen()
{
    const QString now = screen();
    // Tile states and amounts hold for one visit to a screen. The rooms and m_chosenFor outlive
    // it, as the screens that follow still need them.
    if (std::exchange(m_screen, now) != now) {
        m_tileWasChosen.clear();
        m_shownAmounts.clear();
    }
    screensSeen.insert(now);

    if (now == "RoomsListScreen") {
        // A reload may clear the selection under the question that names it.
        const QStringList selected =
            RoomsListScreenMediator::create(nullptr, nullptr)->tiles()->selectedRoomNumbers();
        if (!selected.isEmpty())
            m_selectedRooms = selected;
    } else if (now == "RoomScreen") {
        m_room = m_driver.text("btnBack").section(' ', 0, 0);
    } else if (now == "RoomRepairScreen" || now == "RoomTemporaryScreen") {
        // Skipping empty parts lets a closing comma pass: "101,102," gives two rooms, not three.
        m_selectedRooms = m_driver.text("btnBack").split(',', Qt::SkipEmptyParts);
    } else if (now == "PayGoodsListScreen") {
        readArticles();
    } else if (now == "PayItemListScreen") {
        readCart();
    }
}

void Auditor::readArticles()
{
    for (QQuickItem* tile : scene::items(m_driver.find("articlesList"))) {
        const QString name = tile->property("descript").toString();
        if (name.isEmpty())
            continue;
        const bool isChosen = tile->property("isSelected").toBool();
        // A tile seen for the first time counts as chosen before, so one that is already selected
        // then allows no posting. Only a change seen from false to true does.
        if (isChosen && !m_tileWasChosen.value(name, true))
            m_chosenFor.insert(name, m_room);
        m_tileWasChosen.insert(name, isChosen);
    }
}

void Auditor::readCart()
{
    // The dot stops at a line break, so the first group is the whole first line. "矿泉水\n小计:8.25元"
    // gives 矿泉水 and 8.25.
    static const QRegularExpression line("^(.*)\n.*小计.(.*)元$");
    for (const QString& text : m_driver.texts("grpList")) {
        if (const auto match = line.match(text); match.hasMatch())
            m_shownAmounts.insert(match.captured(1), match.captured(2).toDouble());
    }
}

void Auditor::checkCall(const sim::Call& call)
{
    const std::optional<QStringList> rooms = m_server.roomsChangedBy(call);
    // No value means that there is nothing to check. An empty list still counts as a write, one
    // that names no room.
    if (!rooms)
        return;
    ++writes[call.name];
    EXPECT_EQ(call.user, m_account) << call.name.toStdString();

    const bool isForSelection =
        m_screen == "RoomsListScreen" || m_screen == "RoomRepairScreen" || m_screen == "RoomTemporaryScreen";
    const bool isForNoRoom = m_screen == "DeviceRepairScreen" || m_screen == "MoreView";
    const QStringList onScreen = isForSelection ? m_selectedRooms : QStringList{m_room};
    EXPECT_EQ(*rooms, isForNoRoom ? QStringList() : onScreen) << call.name.toStdString();
}

void Auditor::checkBooks()
{
    for (const QString& context : {QString("kesp"), QString("kesp1")}) {
        // Each context has its own mark, starting at 0, so a line already audited is not read
        // again. The subquery adds up all lines of the account, for comparison with its total.
        const Rows articles = m_server.query(
            "select d.rowid as place, c.descript, d.charge, d.create_user, f.rmno, a.charge as total,"
            " (select sum(charge) from account_article where account_id = a.id) as parts"
            " from account_article d join account a on a.id = d.account_id join folio f on f.id = a.accnt"
            " join code_article c on c.code = d.article_code where d.rowid > "
                + m_lastAudited.value(context, "0"),
            context);
        for (const Row& article : articles) {
            checkPostedArticle(article);
            m_lastAudited[context] = article["place"].toString();
        }
    }
}

void Auditor::checkPostedArticle(const Row& article)
{
    ++postedArticles;
    const QString name = article["descript"].toString();
    SCOPED_TRACE(testing::PrintToString(article));
    // Has to come before take, which removes the entry: a second posting of the same article then
    // finds none and fails here.
    EXPECT_TRUE(m_chosenFor.contains(name)) << "posted twice, or never chosen";
    EXPECT_EQ(article["rmno"], m_chosenFor.take(name));
    EXPECT_EQ(article["create_user"], m_account);
    EXPECT_NEAR(article["total"].toNumber(), article["parts"].toNumber(), 0.001);
    if (m_shownAmounts.contains(name)) { // a long cart has lines out of sight
        EXPECT_EQ(article["charge"].toNumber(), m_shownAmounts[name]);
    }
}
