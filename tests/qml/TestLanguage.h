#pragma once

#include <QObject>
#include <QPointer>
#include <QTranslator>

class QQmlEngine;

// Lets a QML test show the window in German, as a German start would, to
// measure the longer texts; the program itself chooses its language once.
class TestLanguage : public QObject
{
    Q_OBJECT

public:
    explicit TestLanguage(QQmlEngine *engine);

    // True when the German texts are in use afterwards.
    Q_INVOKABLE bool useGerman();
    Q_INVOKABLE void useEnglish();

private:
    QPointer<QQmlEngine> m_engine;
    QTranslator m_translator;
    bool m_installed = false;
};
