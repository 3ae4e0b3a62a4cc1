/*
 * Finds the key's stored value; a key not yet stored counts as changed.
 */
#include "ui/render_cache.h"

namespace isle {

bool RenderCache::changed(const QString& key, const QVariant& value) {
    auto it = _values.find(key);
    if (it != _values.end() && it.value() == value) return false;
    _values.insert(key, value);
    return true;
}

}  // namespace isle
