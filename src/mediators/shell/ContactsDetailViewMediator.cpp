#include "ContactsDetailViewMediator.h"

#include "controllers/GameController.h"

void ContactsDetailViewMediator::viewAdded()
{
    emit titleChanged();
    m_lines.reset(getContacts());
}

QList<ContactsDetailViewMediator::Line> ContactsDetailViewMediator::getContacts() const
{
    QList<Line> lines;
    const auto add = [&lines](const amf::Value& name, const QString& between, const amf::Value& number) {
        const Text phone = number.toText();
        lines.append({name.toText(),
                      name.toString() + between + '[' + (phone.isEmpty() ? "空" : phone.str()) + ']', phone});
    };

    const QString& category = theModel.curContancts.event;
    if (category == "userContact") {
        for (const Row& row : theModel.user_contacts)
            add(row["name"], "   [" + row["dept"].toString() + "]   ", row["mobile"]);
    } else if (category == "roomContact") {
        for (const Row& row : theModel.room_contacts)
            add(row["rmno"], "   ", row["extno"]);
    } else if (category == "otherContact") {
        for (const Row& row : theModel.other_contacts)
            add(row["descript"], "", row["content"]);
    }
    return lines;
}

void ContactsDetailViewMediator::renderer_triggeredHandler(int row)
{
    if (const Line* line = m_lines.find(row))
        showing.adopt(beans.gameController.call({line->name, line->phone}));
}
