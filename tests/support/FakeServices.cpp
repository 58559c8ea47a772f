#include "tests/support/FakeServices.h"

#include <filesystem>

namespace fakes {

FakeServices::FakeServices(ui::LocalTime start)
    : clock(start),
      m_services{app,    m_folder.path(), dialogs, printer, pictures, programs, sound,
                 power,  names,           cursor,  display, end, files, webViews, failures}
{
    for (const char* sub : {"sys", "usr", "url"})
        std::filesystem::create_directory(m_folder.path() + "/" + sub);
}

} // namespace fakes
