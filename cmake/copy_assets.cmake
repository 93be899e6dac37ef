# Mirrors everything in assets/ that is shipped as it stands, which is all but the art.
file(GLOB entries RELATIVE ${from} ${from}/*)
list(REMOVE_ITEM entries art)
foreach(entry ${entries})
    file(REMOVE_RECURSE ${to}/${entry})
    file(COPY ${from}/${entry} DESTINATION ${to})
endforeach()
