#pragma once

#include <QTranslator>

// Wraps every text of one translation context in brackets, so a test sees
// which texts went through the translation and under which context.
class MarkingTranslator : public QTranslator
{
public:
    explicit MarkingTranslator(const char *context);

    QString translate(
        const char *context, const char *sourceText, const char *disambiguation = nullptr, int n = -1) const override;
    bool isEmpty() const override;

private:
    QByteArray m_context;
};
