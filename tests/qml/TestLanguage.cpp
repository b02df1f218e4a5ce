/*
 * Switches the running program between German and its other texts by installing or removing one
 * translator, then has the engine evaluate its bindings again so that open pages follow.
 */
#include "TestLanguage.h"

#include <QCoreApplication>
#include <QQmlEngine>

TestLanguage::TestLanguage(QQmlEngine *engine) : QObject(engine), m_engine(engine) { }

bool TestLanguage::useGerman()
{
    if (!m_installed) {
        if (!m_translator.load(QStringLiteral(":/translations/app_de.qm")))
            return false;
        m_installed = QCoreApplication::installTranslator(&m_translator);
    }
    if (m_engine)
        m_engine->retranslate();
    return m_installed;
}

void TestLanguage::useEnglish()
{
    if (!m_installed)
        return;
    QCoreApplication::removeTranslator(&m_translator);
    m_installed = false;
    if (m_engine)
        m_engine->retranslate();
}
