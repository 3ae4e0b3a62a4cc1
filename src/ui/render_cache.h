#pragma once
// A screen's memory of the last value shown under each key, so a label refreshed every frame
// is rewritten only when its value changed.

#include <QHash>
#include <QString>
#include <QVariant>

namespace isle {

class RenderCache {
public:
    // False when the key's last value equals `value`; otherwise stores it and answers true.
    bool changed(const QString& key, const QVariant& value);
    // Forgets every key, so the next `changed` of each reports true.
    void reset() { _values.clear(); }

private:
    QHash<QString, QVariant> _values;
};

}  // namespace isle
