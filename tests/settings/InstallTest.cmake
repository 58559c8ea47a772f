# cmake -DBUILD_DIR=... -P InstallTest.cmake
# Lays out a program folder twice; the settings file changed between the two installs survives,
# and the first install gives every settings file its initial line.
string(RANDOM LENGTH 8 tag)
set(prefix "${BUILD_DIR}/install-test-${tag}")

function(install_into dir)
  execute_process(
    COMMAND ${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${dir}" --component settings
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "install failed: ${out}")
  endif()
endfunction()

function(expect_bytes path expected_hex)
  file(READ "${path}" actual HEX)
  if(NOT actual STREQUAL expected_hex)
    message(FATAL_ERROR "${path} holds ${actual}, expected ${expected_hex}")
  endif()
endfunction()

install_into("${prefix}")
# '" no","no path"' CR LF, '"no","no path"' CR LF, '"",1' CR LF, '"0","no path"' CR LF
set(slot1 "22206e6f222c226e6f2070617468220d0a")
set(slot  "226e6f222c226e6f2070617468220d0a")
set(mes   "22222c310d0a")
set(wall  "2230222c226e6f2070617468220d0a")
expect_bytes("${prefix}/sys/sys1.misys" ${slot1})
foreach(n 2 3 4 5 6)
  expect_bytes("${prefix}/sys/sys${n}.misys" ${slot})
endforeach()
expect_bytes("${prefix}/sys/mes.misys" ${mes})
foreach(name sysbgf1 sysbgf2 sysbgab1 sysbgab2 sysbgp)
  expect_bytes("${prefix}/sys/${name}.misys" ${wall})
endforeach()
file(GLOB all "${prefix}/sys/*")
list(LENGTH all count)
if(NOT count EQUAL 12)
  message(FATAL_ERROR "sys/ holds ${count} files, expected the twelve settings files: ${all}")
endif()
foreach(folder usr url)
  if(NOT IS_DIRECTORY "${prefix}/${folder}")
    message(FATAL_ERROR "${folder}/ was not laid out")
  endif()
endforeach()

file(WRITE "${prefix}/sys/sys3.misys" "\"Editor\",\"/usr/bin/editor\"\r\n")
file(READ "${prefix}/sys/sys3.misys" changed HEX)
file(REMOVE "${prefix}/sys/sysbgp.misys")
install_into("${prefix}")
expect_bytes("${prefix}/sys/sys3.misys" ${changed})
expect_bytes("${prefix}/sys/sysbgp.misys" ${wall})

file(REMOVE_RECURSE "${prefix}")
