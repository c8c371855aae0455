#include "ContactsViewMediator.h"

#include "constant/MainView.h"

void ContactsViewMediator::viewAdded()
{
    QList<ContactCategory> categories{{"员工电话", "userContact"}, {"客房电话", "roomContact"}};
    if (theModel.isMury())
        categories.append(ContactCategory{"快递电话", "otherContact"});
    m_categories.reset(categories);
}

void ContactsViewMediator::list_changeHander(int row)
{
    if (const ContactCategory* category = m_categories.find(row)) {
        theModel.curContancts = *category;
        showing.openScreen(MainView::CONTACTS, MainView::CONTACT_DETAIL);
    }
}
