// The floor of the start-up benchmark: the least that a Qt Quick window with a
// control costs, one ApplicationWindow of the application's size with a Label,
// reporting its first frame through the application's own probe.
#include "app/FrameProbe.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>

int main(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData(QByteArrayLiteral("import QtQuick.Controls\n"
                                      "ApplicationWindow { width: 360; height: 520; visible: true;"
                                      " Label { text: \"Tovelin\" } }"));
    if (engine.rootObjects().isEmpty())
        return 1;
    FrameProbe::attachIfRequested(engine.rootObjects().constFirst());
    return QGuiApplication::exec();
}
