/*
 * Finds the folio to work on and makes it the model's main one. checkMasterIsInI() searches by the
 * number from the room check, or else by the current room. Either search ends in accept(), which
 * ties the folio to the present showing, or in reject(), which forgets it and turns the user away.
 */
#include "FolioLookup.h"

#include "business/delegates/ZiruVerFacadeDelegate.h"
#include "events/MessageBoxEvent.h"
#include "util/UserManager.h"

namespace {

constexpr auto inHouse = "I";
/// The guest has left, and the bill is still open.
constexpr auto onAccount = "S";
constexpr auto noSuchFolio = "该登记单不存在或已结账,请联系前台";

} // namespace

FolioLookup::FolioLookup(Showing& showing)
    : m_showing(showing)
    , theModel(showing.beans().theModel)
{}

void FolioLookup::checkMasterIsInI(Options options)
{
    // Kept in a member because the replies arrive after this call has returned.
    m_options = std::move(options);
    if (theModel.isRoomCheck)
        findById();
    else
        findByRoom();
}

void FolioLookup::forget()
{
    m_confirmedTo.clear();
    theModel.mainMasterId = "";
}

Replies FolioLookup::replies(Delegate::ResultCallback result)
{
    return {.result = std::move(result),
            .fault = [this](const Fault&) { reject("查找登记单失败,请联系前台录入"); },
            .taken =
                [this](const Fault&) {
                    if (m_options.unanswered)
                        m_options.unanswered();
                }};
}

void FolioLookup::findById()
{
    const double accnt = theModel.curRoomCheckInfoDto["accnt"].toNumber();
    // NaN means that there is no usable number to ask for, so no request is made.
    if (std::isnan(accnt))
        return reject(noSuchFolio);
    const QString id = numbers::toText(accnt);
    // The model holds the id while the request is still running; reject() takes it out again if
    // the folio can't be used.
    theModel.mainMasterId = id;
    const auto arrived = [this, id](const amf::Value& reply) { folioArrived(id, reply["masterBase"]); };
    m_showing.call<ZiruVerFacadeDelegate>(replies(arrived)).findMasterById(accnt);
}

void FolioLookup::findByRoom()
{
    const auto arrived = [this](const amf::Value& reply) { foliosArrived(reply.items()); };
    m_showing.call<ZiruVerFacadeDelegate>(replies(arrived))
        .findRoomStaClassDtoByRoomNo(theModel.currentRoomNo(), UserManager::getHotelGroupId(),
                                     UserManager::getHotelId());
}

void FolioLookup::folioArrived(const QString& id, const amf::Value& masterBase)
{
    const QString sta = masterBase["sta"].toString();
    // A reply without a state matches neither value and is refused as well.
    if (sta != inHouse && sta != onAccount)
        return reject(noSuchFolio);

    const QString rmno = masterBase["rmno"].toString();
    // At most one warning is shown: a noted on-account folio gets no second message about its
    // room. Neither warning stops the folio from being accepted.
    if (sta == onAccount && m_options.notesOnAccount)
        m_showing.showMessage(MessageBoxEvent::WARN, "该登记单为挂账状态，请仔细确认再进行迷你吧操作");
    else if (rmno != theModel.currentRoomNo())
        m_showing.showMessage(MessageBoxEvent::WARN, "该登记单房号现在为" + rmno);
    accept(id);
}

void FolioLookup::foliosArrived(const Rows& folios)
{
    // Takes the first in-house folio. Unlike the search by number, this one doesn't settle for a
    // folio on account.
    const auto found =
        std::ranges::find_if(folios, [](const Row& row) { return row["sta"].toString() == inHouse; });
    // No match and a match without an id both give an empty string, so one test covers both.
    const QString id = found == folios.end() ? QString() : (*found)["id"].toString();
    if (id.isEmpty())
        return reject("该房间不存在登记单,请联系前台");
    accept(id);
}

void FolioLookup::accept(const QString& id)
{
    theModel.mainMasterId = m_folio = id;
    m_confirmedTo = m_showing.lifetime();
    // The caller must supply this callback, which is called without a test, unlike unanswered. The
    // folio is already in the model by then, so the callback can use it.
    m_options.accepted();
    m_showing.hideBusy();
}

void FolioLookup::reject(const QString& reason)
{
    // Forgetting comes first, so that whatever turnAway() sets off no longer finds the refused
    // folio in the model.
    forget();
    m_showing.hideBusy();
    m_showing.turnAway(reason);
}
