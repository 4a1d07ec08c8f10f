// One portal request's answer: the Response signal of the request object.
// Included only by portal_call.cpp.
#pragma once

#include <QObject>
#include <QVariantMap>

class PortalResponse : public QObject {
    Q_OBJECT
public:
    bool answered = false;
    uint code = 0;  // 0 granted, 1 cancelled, 2 otherwise ended
    QVariantMap results;

Q_SIGNALS:
    void Arrived();

public Q_SLOTS:
    void OnResponse(uint responseCode, const QVariantMap& responseResults)
    {
        if (answered)
            return;
        answered = true;
        code = responseCode;
        results = responseResults;
        Q_EMIT Arrived();
    }
};
