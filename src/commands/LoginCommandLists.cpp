/*
 * Asks for a hotel's code lists in the background and builds the articles, the room filter and the
 * search index from them. Most requests go out together, and each callback fills its own part of
 * the model. Charge codes, articles and outlets run one after another instead, because the last
 * step needs the results of the first two. Every request passes through forList, which keeps the
 * count that isHotelLoaded reads at the next login. The search index is first built from the rooms
 * and then again after each contact list.
 */
#include "LoginCommand.h"

#include "business/delegates/CodeCacheFacadeDelegate.h"
#include "business/delegates/FCommonFacadedelegate.h"
#include "business/delegates/ZiruVerFacadeDelegate.h"
#include "entity/SysOption.h"
#include "events/ActionEvent.h"
#include "util/RoomStaClassUtil.h"
#include "util/SqlText.h"
#include "util/UserManager.h"

#include <QRegularExpression>

namespace {

/// Sorts floor 2 before floor 10, by filling every run of digits to one width.
QString naturalKey(QString code)
{
    static const QRegularExpression digits("[0-9]+");
    constexpr qsizetype width = 12;
    // The 2 is filled with eleven zeros and the 10 with ten, so that comparing them as text gives
    // the order of the numbers. A run longer than the width is left as it is.
    for (auto run = digits.match(code); run.hasMatch();) {
        const QString filled = run.captured().rightJustified(width, '0');
        code.replace(run.capturedStart(), run.capturedLength(), filled);
        // The search goes on behind the filled digits; from any earlier place it would find the
        // same run again.
        run = digits.match(code, run.capturedStart() + filled.size());
    }
    return code;
}

// The callback keeps a reference, so the list has to outlive the call. An answer without rows
// still sets the optional, which tells it from an answer that never came.
Delegate::ResultCallback into(std::optional<Rows>& list)
{
    return [&list](const amf::Value& reply) { list = reply.items(); };
}

} // namespace

/// A list whose answer was lost stays counted, so that the next login does not take the hotel for loaded.
template <typename D>
D LoginCommand::forList(const Delegate::ResultCallback& result, const Delegate::FaultCallback& fault) const
{
    // Wraps the result and the fault callback alike, so that either outcome takes the count down
    // by one, even when no callback was given. The count falls before the callback runs, and a
    // callback that asks for a further list raises it again.
    const auto answering = [&unanswered = theModel.unansweredLists](const auto& callback) {
        return [&unanswered, callback](const auto& answer) {
            --unanswered;
            if (callback)
                callback(answer);
        };
    };
    // Counted before the delegate is handed out, and so before the call can be sent or answered.
    ++theModel.unansweredLists;
    D delegate(answering(result), answering(fault));
    delegate.lane = HttpRequest::Lane::Background;
    return delegate;
}

void LoginCommand::loadList(const char* code, const Delegate::ResultCallback& result,
                            const Delegate::FaultCallback& fault, const Text& filter) const
{
    forList<FCommonFacadedelegate>(result, fault)
        .listBySyslistMeta(UserManager::getHotelGroupId(), UserManager::getHotelId(), code, filter);
}

void LoginCommand::getOtherData() const
{
    const auto intoContacts = [this](Rows& contacts) {
        return [*this, &contacts](const amf::Value& reply) {
            contacts = reply.items();
            setSearchData();
        };
    };
    const auto tmpReasonsArrived = [*this](const amf::Value& reply) {
        // A reply that is not a list leaves the reasons as they were.
        if (reply.isList())
            theModel.tmpReasons = reply.items();
    };
    const auto repairOptionArrived = [*this](const amf::Value& reply) {
        const auto option = amf::toRecord<SysOption>(reply);
        // A missing option counts as "F", whereas a fault does not touch the value, since no fault
        // callback is given.
        theModel.isRepair = option ? option->setValue : "F";
    };

    // Starts the chain that goes on to the articles and the outlets; the other lists do not wait
    // for it.
    loadList("code_transaction_list", then(&LoginCommand::chargeCodesArrived),
             report("费用码/付款码获取失败"));
    loadList("room_maint_reason", into(theModel.maintReasons), report("客房维修原因获取失败"));
    loadList("dept_maint_reason", into(theModel.deptMaintReasons));
    loadList("room_lock_reason", into(theModel.lockReasons), report("客房锁定原因获取失败"));
    loadList("department", into(theModel.departments), report("员工部门获取失败"));
    forList<FCommonFacadedelegate>(tmpReasonsArrived, report("临时态原因获取失败"))
        .listBySql(
            QString("select code, descript from code_room_tmp where hotel_group_id = %1 and hotel_id = %2")
                .arg(numbers::toText(UserManager::getHotelGroupId()),
                     numbers::toText(UserManager::getHotelId())));
    loadList("list_userContact_f", intoContacts(theModel.user_contacts), report("员工联系方式获取失败"));
    loadList("list_phoneExtno_f", intoContacts(theModel.room_contacts), report("客房联系方式获取失败"));
    loadList("list_contact_f", intoContacts(theModel.other_contacts));
    // GameController answers this event with a message poll, which needs the hotel code that
    // roomsArrived has written just before.
    m_beans.dispatcher.dispatch(ActionEvent::REFRESH_MSG);
    getRoomFilter();
    forList<ZiruVerFacadeDelegate>(repairOptionArrived, {})
        .findSysOptionByCatalogItem("house", "is_repair_default");
}

void LoginCommand::chargeCodesArrived(const amf::Value& reply) const
{
    theModel.codeTransaction = reply.items();
    // The articles are asked for after the charge codes are stored, because outletsArrived looks
    // up the charge code of each article.
    forList<CodeCacheFacadeDelegate>(then(&LoginCommand::articlesArrived), report("小商品获取失败"))
        .findCodeArticle();
}

void LoginCommand::articlesArrived(const amf::Value& reply) const
{
    theModel.articles = amf::toRecords<CodeArticle>(reply);
    // When the outlets cannot be had, the chain ends with an empty reply, so the articles are
    // still grouped but not filtered.
    loadList(
        "fpos_filter", then(&LoginCommand::outletsArrived), [*this](const Fault&) { outletsArrived({}); },
        sql::equals("a.workstation_code", UserManager::getWorkStationCode().str()));
}

void LoginCommand::outletsArrived(const amf::Value& reply) const
{
    // A plain text search: an outlet that sells under 100 also sells under 10.
    QString allowed;
    // Two outlets with "10,20" and "30" give ",10,20,30".
    for (const Row& outlet : reply.items())
        allowed += ',' + outlet["ta_codes"].toString();
    // A reply without rows means no filter, and the articles all stay. A single outlet with no
    // codes already makes the text ",", and then every article that has a code is removed.
    if (!allowed.isEmpty())
        theModel.articles.removeIf(
            [&](const CodeArticle& article) { return !allowed.contains(article.taCode.str()); });

    for (const CodeArticle& article : std::as_const(theModel.articles)) {
        // The first article of a charge code also adds the row of that code to articlesTaCodes,
        // and later ones just join the group. An article whose charge code is unknown goes into
        // neither.
        if (!theModel.articlesList.contains(article.taCode.str())) {
            const Row chargeCode = theModel.getCodeTransaction(article.taCode);
            if (chargeCode.isNull())
                continue;
            theModel.articlesTaCodes.push_back(chargeCode);
        }
        theModel.articlesList[article.taCode.str()].append(article);
    }
}

void LoginCommand::getRoomFilter() const
{
    // Emptied first, since this runs at each load and the entries below are appended. The floors
    // follow the fixed entries because they arrive later. The scheme must be in the model by now,
    // as the descriptions are looked up with it.
    theModel.roomFilter.clear();
    for (const char* code : {"all", "inCleanRm", "inDirtyRm", "cleanRm", "dirtyRm", "ooRm", "osRm", "isRm"})
        theModel.roomFilter.append({code, RoomStaClassUtil::getRoomStaIndexDes(code, theModel.roomStaClass)});
    theModel.roomFilter.append({{"jArr", "将到"}, {"jDep", "将离"}, {"rclock", "钟点"}});
    loadList("list_I_room_floor_f", then(&LoginCommand::floorsArrived));
}

void LoginCommand::floorsArrived(const amf::Value& reply) const
{
    // Codes such as "1" and "01" are filled to the same key; a multimap keeps both floors, in the
    // order in which they arrived, where a map would drop one.
    std::multimap<QString, Row> floors;
    for (const Row& floor : reply.items())
        floors.emplace(naturalKey(floor["code"].toString()), floor);
    for (const auto& [key, floor] : floors) {
        const QString name = floor["descript"].toString();
        theModel.roomFilter.append({"FL_" + floor["code"].toString(), name, name});
    }
}

// Puts the rooms first and then the staff, room and other contacts, each as the model holds them
// at that moment.
void LoginCommand::setSearchData() const
{
    QList<SearchData> index;
    // Built again as each telephone list comes in, and kept for the whole stay in the hotel: no spare room.
    index.reserve(theModel.rooms.size()
                  + qsizetype(theModel.user_contacts.size() + theModel.room_contacts.size()
                              + theModel.other_contacts.size()));
    for (const BoardRoom& room : std::as_const(theModel.rooms))
        index.append({.isRoom = true, .roomNo = room.rmno, .roomType = room.rmtype});

    const auto addContacts = [&index](const Rows& contacts, const char* name, const char* phone) {
        for (const Row& row : contacts) {
            // Rows that are not objects have no fields to read and are passed over, so the index
            // may end up smaller than the space reserved.
            if (row.isObject())
                index.append({.isServerContacts = true,
                              .contactsName = row[name].toText(),
                              .contactsPhone = row[phone].toText()});
        }
    };
    addContacts(theModel.user_contacts, "name", "mobile");
    addContacts(theModel.room_contacts, "rmno", "extno");
    addContacts(theModel.other_contacts, "descript", "content");
    theModel.searchVector = index;
}
