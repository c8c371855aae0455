/*
 * Checks what the model derives from its workstation and client settings. The first test sets a
 * control type and reads the resulting scope from both queries; the second sets the client's type,
 * version and server context and asks for the edition. Each uses one model for all its rows, so a
 * result left over from an earlier row would show.
 */
#include "models/TheModel.h"

#include "support/Printers.h"
#include "util/ServerUrlUtil.h"

TEST(TheModel, BothQueriesKeepToTheScopeOfTheWorkstation)
{
    const auto scopeOf = [](const auto& query) { return QList{query.building, query.floor, query.rmnoStr}; };
    // The type picks the one field that receives "1,2", and the other two stay none. With an empty
    // type the control text is dropped altogether.
    const std::pair<Text, QList<Text>> scopes[]{{"building", {"1,2", {}, {}}},
                                                {"floor", {{}, "1,2", {}}},
                                                {"roomNo", {{}, {}, "1,2"}},
                                                {"", {{}, {}, {}}}};
    TheModel model;
    model.workStationControlStr = "1,2";
    for (const auto& [type, expected] : scopes) {
        model.workStationControlType = type;
        EXPECT_EQ(scopeOf(model.roomQuery()), expected);
        EXPECT_EQ(scopeOf(model.messageQuery()), expected);
    }
}

TEST(TheModel, TheEditionDependsOnClientTypeVersionAndContext)
{
    // The type must be MURY in capitals. Then either the version MURQ or the context kesp is
    // enough: MURY with MURQ holds under razaduvu, but DAVREN with MURQ does not.
    const std::tuple<Text, Text, const char*, bool> editions[]{{"MURY", "", "kesp", true},
                                                               {"MURY", "MURQ", "razaduvu", true},
                                                               {"MURY", "", "razaduvu", false},
                                                               {"mury", "MURQ", "kesp", false},
                                                               {"DAVREN", "MURQ", "razaduvu", false},
                                                               {{}, {}, "kesp", false}};
    TheModel model;
    for (const auto& [type, version, context, hasNoMessages] : editions) {
        model.hotelClientType = type;
        model.hotelClientVersion = version;
        ServerUrlUtil::kespContext = context;
        EXPECT_EQ(model.isNoMessageEdition(), hasNoMessages)
            << qPrintable(type.str() + version.str()) << context;
    }
}
