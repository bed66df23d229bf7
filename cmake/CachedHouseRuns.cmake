# Run by the build. Copies the house runs for these INPUTS from the cache to OUTPUT; if it has none, PILOT drives them.
foreach(input IN LISTS INPUTS)
    file(SHA1 ${input} input_digest)
    string(SHA1 digest "${digest}${input_digest}")
endforeach()

set(cache "$ENV{XDG_CACHE_HOME}")
if(NOT cache)
    set(cache "$ENV{HOME}/.cache")
endif()
set(cached ${cache}/zentrail/house-runs-${digest}.bin)

# Another build that is driving the same runs is waited for.
file(LOCK ${cached}.lock)
if(NOT EXISTS ${cached})
    execute_process(COMMAND ${PILOT} house-runs ${cached} COMMAND_ERROR_IS_FATAL ANY)
endif()
file(COPY_FILE ${cached} ${OUTPUT})
