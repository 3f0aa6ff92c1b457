// Stored settings: bool, int and string values by key, kept in an SQLite file in the writable
// folder. Every write is durable before the call returns and emits the trace event "setting".
// A file that is not a database is kept beside itself under a dated name and a fresh one is
// started, with a warning; a file that cannot be written (read-only, in a read-only folder, on a
// full disk) is read and the run's writes stay in memory, with a warning. Any other file that
// cannot be used is said once in a warning and the table lives in memory for the rest of the
// run. Values are always bound as statement parameters.
#pragma once

#include <memory>
#include <string>

namespace eng {

class UserDefault {
public:
    static UserDefault* getInstance();
    // Opens (or reopens) the table at this path; the default is <writable>/settings.sqlite.
    void open(const std::string& path);
    void close();
    bool isPersistent() const;

    bool getBoolForKey(const std::string& key, bool defaultValue = false);
    int getIntegerForKey(const std::string& key, int defaultValue = 0);
    std::string getStringForKey(const std::string& key, const std::string& defaultValue = "");
    void setBoolForKey(const std::string& key, bool value);
    void setIntegerForKey(const std::string& key, int value);
    void setStringForKey(const std::string& key, const std::string& value);
    // The stored value's text form (true/false, decimal, or the string); false if never written.
    bool textForKey(const std::string& key, std::string& out);
    void flush() {}

private:
    UserDefault();
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace eng
