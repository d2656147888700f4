# Writes BuildId.h naming the commit the build comes from; run at every build, it rewrites the file only
# when the commit changed, so an unchanged build recompiles nothing.
#   cmake -DSOURCE_DIR=<clone> -DOUTPUT=<file> -P WriteBuildId.cmake
execute_process(COMMAND git -C "${SOURCE_DIR}" describe --always --dirty --abbrev=12
                OUTPUT_VARIABLE id OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE failed)
if(failed OR id STREQUAL "")
  set(id unknown)
endif()
file(WRITE "${OUTPUT}.new" "#pragma once\n#define CV_BUILD_ID \"${id}\"\n")
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
