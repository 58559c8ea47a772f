# Run by `cmake --install`: puts the initial settings files (written at build time into
# MIREL_SETTINGS_INITIAL) into the program folder's sys/, leaving every settings file that is
# already there as it is.
set(sys_dir "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/sys")
file(GLOB initial_files "${MIREL_SETTINGS_INITIAL}/*.misys")
if(NOT initial_files)
  message(FATAL_ERROR "No initial settings files in ${MIREL_SETTINGS_INITIAL}: build first")
endif()
file(MAKE_DIRECTORY "${sys_dir}")
foreach(source IN LISTS initial_files)
  get_filename_component(name "${source}" NAME)
  if(EXISTS "${sys_dir}/${name}")
    message(STATUS "Keeping: ${sys_dir}/${name}")
  else()
    message(STATUS "Installing: ${sys_dir}/${name}")
    file(COPY "${source}" DESTINATION "${sys_dir}")
  endif()
endforeach()
