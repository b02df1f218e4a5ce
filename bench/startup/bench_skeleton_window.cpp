// The second reference of the start-up benchmark: the start page's first frame
// drawn with Qt's own controls alone (skeleton/SkeletonWindow.qml), compiled
// ahead of time as the application's pages are, with no data and no logic.
#include "app/FrameProbe.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>

int main(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    QQmlApplicationEngine engine;
    engine.load(QUrl(QStringLiteral("qrc:/bench/skeleton/SkeletonWindow.qml")));
    if (engine.rootObjects().isEmpty())
        return 1;
    FrameProbe::attachIfRequested(engine.rootObjects().constFirst());
    return QGuiApplication::exec();
}
