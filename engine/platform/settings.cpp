#include "engine/platform/settings.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <set>
#include <unordered_map>

#include <sqlite3.h>

#include "engine/core/log.h"
#include "engine/core/trace.h"
#include "engine/platform/file_utils.h"

namespace eng {

namespace {

constexpr const char* kTag = "settings";

enum class Kind { Bool, Int, String };

const char* kindName(Kind kind) {
    switch (kind) {
        case Kind::Bool:
            return "bool";
        case Kind::Int:
            return "int";
        case Kind::String:
            return "string";
    }
    return "";
}

bool kindFromName(const std::string& name, Kind& kind) {
    for (Kind k : {Kind::Bool, Kind::Int, Kind::String}) {
        if (name == kindName(k)) {
            kind = k;
            return true;
        }
    }
    return false;
}

struct Stored {
    Kind kind;
    std::string text;  // the text form, which is also what the file holds
};

bool parseInt(const std::string& text, int& out) {
    if (text.empty()) return false;
    errno = 0;
    char* end = nullptr;
    long v = std::strtol(text.c_str(), &end, 10);
    if (errno != 0 || *end != '\0' || v < INT_MIN || v > INT_MAX) return false;
    out = static_cast<int>(v);
    return true;
}

// The path as an SQLite URI that opens the file without locks or a shared-memory index; the
// characters a URI gives a meaning are escaped.
std::string immutableUri(const std::string& path) {
    std::string uri = "file:";
    for (char c : path) {
        if (c == '%') uri += "%25";
        else if (c == '?') uri += "%3F";
        else if (c == '#') uri += "%23";
        else uri += c;
    }
    return uri + "?immutable=1";
}

}  // namespace

struct UserDefault::Impl {
    bool opened = false;
    std::string path;
    sqlite3* db = nullptr;
    sqlite3_stmt* upsert = nullptr;
    // Reads never touch the file: the file is loaded once and every write goes through here.
    std::unordered_map<std::string, Stored> cache;
    std::set<std::string> warnedKeys;

    ~Impl() { closeFile(); }

    void closeFile() {
        sqlite3_finalize(upsert);
        upsert = nullptr;
        if (db) sqlite3_close(db);
        db = nullptr;
    }

    // The one warning of a run without a file; the table lives on in `cache`.
    void fallBackToMemory(const std::string& what) {
        std::string reason = db ? sqlite3_errmsg(db) : "out of memory";
        closeFile();
        log::warn(kTag, "%s %s (%s) — using an in-memory table", what.c_str(), path.c_str(), reason.c_str());
    }

    bool exec(const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

    // As before the first open: no file, no values.
    void reset() {
        closeFile();
        cache.clear();
        warnedKeys.clear();
        opened = false;
    }

    void open(const std::string& file) {
        reset();
        opened = true;
        path = file;
        if (!connect()) return fallBackToMemory("cannot open");
        if (sqlite3_db_readonly(db, "main") == 1) return readOnly();
        if (prepareForWrites() && load()) return prepareUpsert();
        // A file we may not write beside (a read-only folder, a full disk) still holds the
        // child's progress.
        if (!isNotADatabase()) return readWithoutWriting(std::string("cannot be written (") + sqlite3_errmsg(db) + ")");
        // Left in place it would never be written again, and no progress would ever be kept.
        closeFile();
        cache.clear();
        std::string kept = moveAside();
        if (kept.empty()) return fallBackToMemory("cannot move aside");
        log::warn(kTag, "%s is not a settings database: kept as %s, starting a fresh one", path.c_str(),
                  kept.c_str());
        if (!connect()) return fallBackToMemory("cannot open");
        if (!prepareForWrites() || !load()) return fallBackToMemory("cannot use");
        prepareUpsert();
    }

    bool connect() {
        if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
            return false;
        sqlite3_busy_timeout(db, 2000);
        return true;
    }

    bool prepareForWrites() {
        // WAL with synchronous=FULL syncs the log at every commit, so a write that has returned
        // survives a killed process and a power cut alike.
        sqlite3_stmt* mode = nullptr;
        bool wal = sqlite3_prepare_v2(db, "PRAGMA journal_mode=WAL", -1, &mode, nullptr) == SQLITE_OK &&
                   sqlite3_step(mode) == SQLITE_ROW &&
                   std::string(reinterpret_cast<const char*>(sqlite3_column_text(mode, 0))) == "wal";
        sqlite3_finalize(mode);
        return wal && exec("PRAGMA synchronous=FULL") &&
               exec("CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY, type TEXT, value TEXT)");
    }

    void prepareUpsert() {
        if (sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO settings(key, type, value) VALUES (?1, ?2, ?3)", -1,
                               &upsert, nullptr) != SQLITE_OK)
            fallBackToMemory("cannot use");
    }

    bool isNotADatabase() const {
        int code = db ? sqlite3_errcode(db) & 0xFF : SQLITE_OK;
        return code == SQLITE_NOTADB || code == SQLITE_CORRUPT;
    }

    // Renames the file (and its log, if any) beside itself with the date; the new name, or "".
    std::string moveAside() {
        std::time_t now = std::time(nullptr);
        char stamp[32];
        std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", std::gmtime(&now));
        std::string kept = path + ".broken-" + stamp;
        for (int n = 2; std::filesystem::exists(kept); ++n) kept = path + ".broken-" + stamp + "-" + std::to_string(n);
        std::error_code failed;
        std::filesystem::rename(path, kept, failed);
        if (failed) return "";
        for (const char* side : {"-wal", "-shm"}) {
            std::error_code ignored;
            if (std::filesystem::exists(path + side, ignored)) std::filesystem::rename(path + side, kept + side, ignored);
        }
        return kept;
    }

    // What a read-only file holds is still the child's progress: read it, and keep the run's
    // writes in memory.
    void readOnly() {
        if (load()) return keepInMemory("is read-only", true);
        readWithoutWriting("is read-only");
    }

    void readWithoutWriting(const std::string& why) {
        closeFile();
        cache.clear();
        bool read = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK && load();
        if (!read) {
            // A file in WAL mode needs its shared-memory index, which we cannot make beside a
            // file we may not write: read it as a file nobody changes while we run.
            closeFile();
            cache.clear();
            read = sqlite3_open_v2(immutableUri(path).c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI,
                                   nullptr) == SQLITE_OK &&
                   load();
        }
        keepInMemory(why, read);
    }

    void keepInMemory(const std::string& why, bool read) {
        closeFile();
        log::warn(kTag, "%s %s: %s, this run's changes are kept in memory only", path.c_str(), why.c_str(),
                  read ? "its values are read" : "nothing could be read from it");
    }

    bool load() {
        sqlite3_stmt* all = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT key, type, value FROM settings", -1, &all, nullptr) != SQLITE_OK)
            return false;
        int rc;
        while ((rc = sqlite3_step(all)) == SQLITE_ROW) {
            auto column = [&](int i) {
                const unsigned char* text = sqlite3_column_text(all, i);
                return text ? std::string(reinterpret_cast<const char*>(text), sqlite3_column_bytes(all, i))
                            : std::string();
            };
            Kind kind;
            // A row of a type we do not know is left alone: readers get their default.
            if (kindFromName(column(1), kind)) cache[column(0)] = Stored{kind, column(2)};
        }
        sqlite3_finalize(all);
        return rc == SQLITE_DONE;
    }

    void ensureOpen() {
        if (!opened) open(FileUtils::getInstance()->getWritablePath() + "settings.sqlite");
    }

    void store(const std::string& key, Kind kind, std::string text) {
        ensureOpen();
        // Traced before it is stored: whoever kills the process mid-write knows from the trace
        // both the value the file may still hold and the one it may already hold.
        trace::emit("setting", {{"key", key}, {"value", text}});
        auto it = cache.find(key);
        bool unchanged = it != cache.end() && it->second.kind == kind && it->second.text == text;
        if (db && !unchanged) {
            sqlite3_bind_text(upsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
            sqlite3_bind_text(upsert, 2, kindName(kind), -1, SQLITE_STATIC);
            sqlite3_bind_text(upsert, 3, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
            int rc = sqlite3_step(upsert);
            sqlite3_reset(upsert);
            sqlite3_clear_bindings(upsert);
            if (rc != SQLITE_DONE) fallBackToMemory("cannot write");
        }
        cache[key] = Stored{kind, std::move(text)};
    }

    // The stored text when the key holds a value of this kind; otherwise the reader's default.
    const std::string* lookup(const std::string& key, Kind kind) {
        ensureOpen();
        auto it = cache.find(key);
        if (it == cache.end()) return nullptr;
        if (it->second.kind != kind) {
            if (warnedKeys.insert(key).second)
                log::warn(kTag, "\"%s\" holds a %s value, read as %s: using the default", key.c_str(),
                          kindName(it->second.kind), kindName(kind));
            return nullptr;
        }
        return &it->second.text;
    }
};

UserDefault::UserDefault() : impl_(std::make_unique<Impl>()) {}

UserDefault* UserDefault::getInstance() {
    static UserDefault instance;
    return &instance;
}

void UserDefault::open(const std::string& path) { impl_->open(path); }

void UserDefault::close() { impl_->reset(); }

bool UserDefault::isPersistent() const {
    impl_->ensureOpen();
    return impl_->db != nullptr;
}

bool UserDefault::getBoolForKey(const std::string& key, bool defaultValue) {
    const std::string* text = impl_->lookup(key, Kind::Bool);
    return text ? *text == "true" : defaultValue;
}

int UserDefault::getIntegerForKey(const std::string& key, int defaultValue) {
    const std::string* text = impl_->lookup(key, Kind::Int);
    int value;
    return text && parseInt(*text, value) ? value : defaultValue;
}

std::string UserDefault::getStringForKey(const std::string& key, const std::string& defaultValue) {
    const std::string* text = impl_->lookup(key, Kind::String);
    return text ? *text : defaultValue;
}

void UserDefault::setBoolForKey(const std::string& key, bool value) {
    impl_->store(key, Kind::Bool, value ? "true" : "false");
}

void UserDefault::setIntegerForKey(const std::string& key, int value) {
    impl_->store(key, Kind::Int, std::to_string(value));
}

void UserDefault::setStringForKey(const std::string& key, const std::string& value) {
    impl_->store(key, Kind::String, value);
}

bool UserDefault::textForKey(const std::string& key, std::string& out) {
    impl_->ensureOpen();
    auto it = impl_->cache.find(key);
    if (it == impl_->cache.end()) return false;
    out = it->second.text;
    return true;
}

}  // namespace eng
