// demo-setup FOLDER CODE: leaves the hotel of a registration code registered and chosen in a data folder.

#include "controllers/ShareObjectController.h"
#include "models/TheModel.h"
#include "util/RegistrationCode.h"

#include <QCoreApplication>

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const QStringList hotel = RegistrationCode(arguments.value(2)).fields;
    if (hotel.size() != RegistrationCode::fieldCount) {
        std::fputs("usage: demo-setup FOLDER CODE\n", stderr);
        return EXIT_FAILURE;
    }

    const TheModel noHotel;
    ShareObjectController settings(arguments[1], noHotel);
    if (!settings.registerHotel(hotel)) {
        std::fputs("demo-setup: the folder cannot be written\n", stderr);
        return EXIT_FAILURE;
    }
    settings.setHotelFastUrl(hotel[0], ""); // the simulator listens on another port each time
    if (settings.loginInfo().isEmpty())
        settings.setLoginInfo("-i=" + hotel[0]);
    return EXIT_SUCCESS;
}
