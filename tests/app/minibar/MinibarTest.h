#pragma once

#include "constant/MainView.h"
#include "events/ActionEvent.h"
#include "support/AppTest.h"

/// The ways into the screens that work on a folio, and a look at the guest's bill.
class MinibarTest : public AppTest {
protected:
    static constexpr auto posting = "saveAccountArticle";
    static constexpr auto lookupByRoom = "findRoomStaClassDtoByRoomNo";
    static constexpr auto noFolio = "错误: 不存在该登记单，请重新选择房间";

    TheModel& model() { return beans().theModel; }

    /// As the room screen opens it: for a room, or for the folio of a room-check message.
    void open(const QString& screenId, const QString& rmno, std::optional<amf::Value> accnt = {})
    {
        model().curRealTimeRoomSta = RealTimeRoomSta::numbered(rmno);
        model().isRoomCheck = accnt.has_value();
        model().curRoomCheckInfoDto = accnt ? amf::Value::map({{"accnt", *accnt}}) : amf::Value();
        model().screenVector << MainView::HOME << screenId;
        beans().dispatcher.dispatch(ActionEvent::SHOW_SUBVIEW_ACTION);
        settle();
    }

    void choose(const QString& tab, const QStringList& articles)
    {
        tap("PayGoodsListScreen/tabBar/" + tab);
        for (const QString& article : articles)
            tap("articlesList/" + article);
    }

    /// Every posting, as "folio code charge".
    QStringList charges() { return books("SELECT accnt || ' ' || ta_code || ' ' || charge FROM account"); }
};
