# cmake -DSRC=... -DDST=... -P copy_if_absent.cmake
if(EXISTS "${SRC}" AND NOT EXISTS "${DST}")
    file(COPY_FILE "${SRC}" "${DST}")
endif()
