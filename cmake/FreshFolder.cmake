# cmake -Dfolder=DIR -P FreshFolder.cmake: DIR, emptied or made.
file(REMOVE_RECURSE ${folder})
file(MAKE_DIRECTORY ${folder})
