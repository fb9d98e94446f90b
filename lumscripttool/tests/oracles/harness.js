// Runs script texts the way the runtime's framework meets them, each in a
// fresh context, and writes what they printed.
//
//   node harness.js <folder> <results file>
//
// Every *.js file of the folder runs, in name order. The context defines
// print (its arguments joined by a blank, one line each call) and the calls
// a converted script makes: registerScript(name, body) runs the body's text
// as the context's own code, as the form's scope takes a form's script (so
// that _init_form_method reaches its declarations); addIncludeScript(name, file) prints
// "[include <name> <file>]"; _addFunction and _addVariable keep their
// entries, which are printed as "[<call> <name> <typeof value>]" once
// _init_form_method, when the script defined one, has run.
//
// The results file holds, for each script, "> <file name>", then a line
// "| <printed line>" for each printed line (percent-encoded), then
// "= ok" or "= error <message>".
'use strict';

const fs = require('fs');
const path = require('path');
const vm = require('vm');

const [folder, resultsFile] = process.argv.slice(2);
const out = [];

for (const name of fs.readdirSync(folder).filter((f) => f.endsWith('.js')).sort()) {
  const source = fs.readFileSync(path.join(folder, name), 'utf8');
  const printed = [];
  const table = [];
  const context = vm.createContext({});
  context.print = (...args) => printed.push(args.map((a) => String(a)).join(' '));
  context.registerScript = (reference, body) => {
    const text = Function.prototype.toString.call(body);
    const inner = text.slice(text.indexOf('{') + 1, text.lastIndexOf('}'));
    vm.runInContext(inner, context, { filename: name, timeout: 10000 });
  };
  context.addIncludeScript = (reference, file) => printed.push(`[include ${reference} ${file}]`);
  context._addFunction = (entry, value) => table.push(`[_addFunction ${entry} ${typeof value}]`);
  context._addVariable = (entry, value) => table.push(`[_addVariable ${entry} ${typeof value}]`);
  let status = 'ok';
  try {
    vm.runInContext(source, context, { filename: name, timeout: 10000 });
    if (typeof context._init_form_method === 'function') {
      context._init_form_method.call(context);
      printed.push(...table);
    }
  } catch (error) {
    status = 'error ' + String(error && error.message ? error.message : error).split('\n')[0];
  }
  out.push('> ' + name);
  for (const line of printed)
    out.push('| ' + encodeURIComponent(line));
  out.push('= ' + status);
}

fs.writeFileSync(resultsFile, out.join('\n') + '\n');
