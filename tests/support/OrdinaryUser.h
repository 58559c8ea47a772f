// File permissions as an ordinary user sees them, for tests that check refused writes. The
// tests often run as root, who may write anything; while an OrdinaryUser lives, the thread's
// file-system user and group are nobody's (65534), which also drops root's right to pass over
// permissions. Run as anyone else, it changes nothing. Files the code under test must reach
// have to be open to others (a temporary folder is made 0700: open it with openToOthers).
#pragma once

#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

#include <stdexcept>
#include <string>

namespace fakes {

class OrdinaryUser {
public:
    static constexpr uid_t kNobody = 65534;

    OrdinaryUser() : m_switched(geteuid() == 0)
    {
        if (!m_switched)
            return;
        setfsgid(kNobody);
        setfsuid(kNobody);
        // setfsuid reports the previous value; asking with an invalid id shows the current one.
        if (setfsuid(static_cast<uid_t>(-1)) != kNobody)
            throw std::runtime_error("cannot take an ordinary user's file permissions");
    }
    ~OrdinaryUser()
    {
        if (m_switched) {
            setfsuid(0);
            setfsgid(0);
        }
    }
    OrdinaryUser(const OrdinaryUser&) = delete;
    OrdinaryUser& operator=(const OrdinaryUser&) = delete;

private:
    bool m_switched;
};

// Lets every user into the folder (mode 0755, or 0777 when others must write in it).
inline void openToOthers(const std::string& folder, bool writable = false)
{
    if (chmod(folder.c_str(), writable ? 0777 : 0755) != 0)
        throw std::runtime_error("cannot change the mode of " + folder);
}

} // namespace fakes
