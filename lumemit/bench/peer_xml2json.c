/* The serialiser bench's peer: turns the same files from XML into JSON.
 * Each file is read, parsed by libxml2 (xmlReadMemory, no network) and
 * written by jansson with every element an object of its attributes
 * (escaped by the writer) and, under "children", its child elements.
 * Prints the milliseconds on the monotonic clock, the peak resident set
 * and the bytes of JSON written.
 *
 *   peer_xml2json FILE...
 */
#define _GNU_SOURCE
#include <jansson.h>
#include <libxml/parser.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/resource.h>
#include <time.h>

static json_t* element_object(const xmlNode* element)
{
    json_t* object = json_object();
    json_object_set_new(object, "tag", json_string((const char*)element->name));
    for (const xmlAttr* attribute = element->properties; attribute; attribute = attribute->next) {
        xmlChar* value = xmlNodeGetContent((const xmlNode*)attribute);
        json_object_set_new(object, (const char*)attribute->name, json_string(value ? (const char*)value : ""));
        xmlFree(value);
    }
    json_t* children = json_array();
    for (const xmlNode* child = element->children; child; child = child->next)
        if (child->type == XML_ELEMENT_NODE)
            json_array_append_new(children, element_object(child));
    json_object_set_new(object, "children", children);
    return object;
}

static size_t convert(const char* path)
{
    FILE* file = fopen(path, "rb");
    if (!file)
        return 0;
    fseek(file, 0, SEEK_END);
    long size = ftell(file);
    fseek(file, 0, SEEK_SET);
    char* bytes = malloc((size_t)size + 1);
    size_t read = fread(bytes, 1, (size_t)size, file);
    fclose(file);
    xmlDoc* document = xmlReadMemory(bytes, (int)read, path, NULL, XML_PARSE_NONET);
    free(bytes);
    if (!document)
        return 0;
    json_t* root = element_object(xmlDocGetRootElement(document));
    char* text = json_dumps(root, JSON_COMPACT);
    size_t written = text ? strlen(text) : 0;
    free(text);
    json_decref(root);
    xmlFreeDoc(document);
    return written;
}

int main(int argc, char** argv)
{
    struct timespec start, end;
    size_t written = 0;
    clock_gettime(CLOCK_MONOTONIC, &start);
    for (int i = 1; i < argc; ++i)
        written += convert(argv[i]);
    clock_gettime(CLOCK_MONOTONIC, &end);
    struct rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    printf("ms %.3f rss_kb %ld written %zu\n",
           (double)(end.tv_sec - start.tv_sec) * 1e3 + (double)(end.tv_nsec - start.tv_nsec) / 1e6, usage.ru_maxrss,
           written);
    return written ? 0 : 1;
}
