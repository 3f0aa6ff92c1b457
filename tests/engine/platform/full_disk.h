// A full disk of a test's own, made in a forked child: a 256 KiB tmpfs mounted on a folder in a
// mount namespace of the child's (as root directly; as a plain user in a user namespace of its
// own), so that nothing outside the child sees it and it goes away with the child.
#pragma once

#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <fstream>
#include <string>

namespace test {

// In the forked child only: mounts the tmpfs on `folder`, copies `file` into it under the same
// name, and fills it to the last byte. False when this machine lets the child make no namespace
// of its own (the test is then skipped), or the copy failed.
inline bool makeOwnFullDisk(const std::string& folder, const std::string& file) {
    uid_t uid = ::geteuid();
    gid_t gid = ::getegid();
    if (uid == 0 ? ::unshare(CLONE_NEWNS) != 0 : ::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
    if (uid != 0) {
        std::ofstream("/proc/self/setgroups") << "deny";
        std::ofstream("/proc/self/uid_map") << "0 " << uid << " 1";
        std::ofstream("/proc/self/gid_map") << "0 " << gid << " 1";
    }
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        ::mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=256k") != 0)
        return false;
    std::ifstream in(file, std::ios::binary);
    std::ofstream copy(folder + "/" + file.substr(file.rfind('/') + 1), std::ios::binary);
    copy << in.rdbuf();
    if (!in || !copy.flush()) return false;
    std::ofstream filler(folder + "/filler", std::ios::binary);
    std::string block(4096, 'f');
    while (filler.write(block.data(), block.size()) && filler.flush()) {
    }
    return true;
}

}  // namespace test
