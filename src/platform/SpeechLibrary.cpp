/*
 * Speaks one text at a time through a QTextToSpeech engine that is created on the first say. Each
 * say picks the language and rate, stops the current text and starts the new one. The engine's
 * state changes flow back through handleEngineState into m_speaking, which setSpeaking announces
 * only when it differs.
 */
#include "platform/SpeechLibrary.h"

#include <QLocale>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcSpeech, "tovelin.speech", QtInfoMsg)

namespace {
// Qt's scale runs from -1 to 1 with 0 as normal, so this is slightly slower than normal.
constexpr double speechRate = -0.1;
}

SpeechLibrary::SpeechLibrary(QObject *parent) : QObject(parent) { }

bool SpeechLibrary::speaking() const
{
    return m_speaking;
}
bool SpeechLibrary::available() const
{
    return true;
}

void SpeechLibrary::say(const QString &text)
{
    if (text.trimmed().isEmpty())
        return;
    if (!m_engine)
        createEngine();
    chooseLocale();
    m_engine->setRate(speechRate);
    m_engine->stop();
    // The length only: what a card says stays private, but the call can be seen.
    qCInfo(lcSpeech).noquote() << "Reading aloud" << text.size() << "characters with" << m_engine->engine()
                               << "in state" << m_engine->state();
    m_engine->say(text);
}

void SpeechLibrary::stop()
{
    if (m_engine)
        m_engine->stop();
    setSpeaking(false);
}

void SpeechLibrary::createEngine()
{
    m_engine = new QTextToSpeech(this);
    // Debian's default engine needs a running speech-dispatcher; another engine may still speak.
    const QStringList engines = QTextToSpeech::availableEngines();
    // Tries the engines in turn until one is not in the error state. If none works, the last one
    // tried stays set.
    for (const QString &engine : engines) {
        if (m_engine->state() != QTextToSpeech::Error)
            break;
        if (engine != m_engine->engine())
            m_engine->setEngine(engine);
    }
    qCDebug(lcSpeech).noquote() << "Engine" << m_engine->engine() << m_engine->state();
    // Connected after the search, so state changes while trying engines do not reach the speaking
    // flag.
    connect(m_engine, &QTextToSpeech::stateChanged, this, &SpeechLibrary::handleEngineState);
}

// German on a German system, otherwise English. The first matching locale wins; without a match
// the engine keeps its own.
void SpeechLibrary::chooseLocale()
{
    const QLocale::Language wanted
        = QLocale::system().language() == QLocale::German ? QLocale::German : QLocale::English;
    if (m_engine->locale().language() == wanted)
        return;
    const QList<QLocale> locales = m_engine->availableLocales();
    for (const QLocale &locale : locales) {
        if (locale.language() == wanted) {
            m_engine->setLocale(locale);
            return;
        }
    }
}

void SpeechLibrary::handleEngineState(QTextToSpeech::State state)
{
    // Qt 6.4 has no separate state for preparing speech; Speaking covers it.
    setSpeaking(state == QTextToSpeech::Speaking);
}

void SpeechLibrary::setSpeaking(bool speaking)
{
    if (m_speaking == speaking)
        return;
    m_speaking = speaking;
    emit speakingChanged();
}
