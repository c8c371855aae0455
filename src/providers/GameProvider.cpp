#include "GameProvider.h"

#include "mediators/ProgressViewMediator.h"
#include "mediators/board/RoomsListScreenMediator.h"
#include "mediators/extras/FirstGuideMediator.h"
#include "mediators/extras/RightDrawerViewMediator.h"
#include "mediators/forms/DeviceRepairScreenMediator.h"
#include "mediators/forms/RoomRepairScreenMediator.h"
#include "mediators/forms/RoomTemporaryScreenMediator.h"
#include "mediators/login/HotelListScreenMediator.h"
#include "mediators/login/LoginScreenMediator.h"
#include "mediators/minibar/AccountQueryViewMediator.h"
#include "mediators/minibar/PayGoodsListScreenMediator.h"
#include "mediators/minibar/PayItemListScreenMediator.h"
#include "mediators/minibar/RentalListViewMediator.h"
#include "mediators/rooms/InfoViewMediator.h"
#include "mediators/rooms/RoomScreenMediator.h"
#include "mediators/shell/ContactsDetailViewMediator.h"
#include "mediators/shell/ContactsViewMediator.h"
#include "mediators/shell/HomeViewMediator.h"
#include "mediators/shell/MessageViewMediator.h"
#include "mediators/shell/MoreViewMediator.h"
#include "mediators/shell/NavigatorViewMediator.h"
#include "mediators/shell/SubMainViewMediator.h"
#include "util/LoginManager.h"

template <typename... M>
void GameProvider::addMediators()
{
    (m_mediators.push_back(std::make_unique<M>(m_beans)), ...);
}

GameProvider::GameProvider(Device& device)
    : m_soController(device.storageFolder(), m_theModel)
    , m_beans{m_dispatcher, m_viewManager, device, m_theModel, m_soController, m_gameController}
{
    LoginManager::getInstance().setSecretStore(&device.secretStore(), &m_soController);

    addMediators<ProgressViewMediator, LoginScreenMediator, HotelListScreenMediator>();
    addMediators<NavigatorViewMediator, SubMainViewMediator, HomeViewMediator, MessageViewMediator,
                 ContactsViewMediator, ContactsDetailViewMediator, MoreViewMediator>();
    addMediators<RoomsListScreenMediator, RoomScreenMediator, InfoViewMediator>();
    addMediators<DeviceRepairScreenMediator, RoomRepairScreenMediator, RoomTemporaryScreenMediator>();
    addMediators<PayGoodsListScreenMediator, PayItemListScreenMediator, AccountQueryViewMediator,
                 RentalListViewMediator>();
    addMediators<FirstGuideMediator, RightDrawerViewMediator>();
}

GameProvider::~GameProvider()
{
    LoginManager::getInstance().setSecretStore(nullptr, nullptr);
}

void GameProvider::postConstruct()
{
    m_gameController.postConstruct();
    m_soController.postConstruct(m_viewManager);
}
