#pragma once

#include "core/util/Prelude.h"
#include "platform/services/backend/IRealtimeDatabase.h"

namespace Com::Pelvanto::Nyra::Backend {

/// Writes to the backend's realtime database.
class FirebaseDatabaseWrapper final : public Owner {
public:
    explicit FirebaseDatabaseWrapper(IRealtimeDatabase& firebaseDatabase) : firebaseDatabase(firebaseDatabase) {}

    void SetFirebaseReady(bool ready) { isFirebaseReady = ready; }

    /// Replaces the node `path`/`key` whole. Throws when the write is not confirmed.
    Task<> SetRawJsonValueAsync(std::string path, std::string key, std::string json);

private:
    IRealtimeDatabase& firebaseDatabase;
    bool isFirebaseReady = false;
};

} // namespace Com::Pelvanto::Nyra::Backend
