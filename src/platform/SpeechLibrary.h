/*
 * Offers reading aloud to QML: say and stop are the commands, and the speaking property follows
 * the engine's reported state.
 */
#pragma once

#include <QObject>
#include <QTextToSpeech>

// Reads texts aloud with the machine's text-to-speech engine.
class SpeechLibrary : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool speaking READ speaking NOTIFY speakingChanged)
    Q_PROPERTY(bool available READ available CONSTANT)

public:
    explicit SpeechLibrary(QObject *parent = nullptr);

    Q_INVOKABLE void say(const QString &text);
    Q_INVOKABLE void stop();

    bool speaking() const;
    bool available() const;

public slots:
    void handleEngineState(QTextToSpeech::State state);

signals:
    void speakingChanged();

private:
    void createEngine();
    void chooseLocale();
    void setSpeaking(bool speaking);

    // Null until the first say, so stop has to allow for that; owned through its QObject parent.
    QTextToSpeech *m_engine = nullptr;
    bool m_speaking = false;
};
