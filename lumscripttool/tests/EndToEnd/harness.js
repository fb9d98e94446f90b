// Runs the generated scripts of one form the way the runtime loads them:
// all in one context, in the order given (the script files a form includes
// before the form), then the form's _init_form_method against a form
// object, then the calls of the calls file on that form.
//
//   node harness.js <results file> <calls file> <script>...
//
// registerScript(name, body) runs the body's text as the context's own code,
// so that _init_form_method and the scripts after it reach its declarations;
// addIncludeScript(name, file) prints "[include <name> <file>]". The form's
// _addFunction and _addVariable print "[<call> <name> <typeof value>]" and
// make the value a member of the form, which the context knows as `form`.
// Each line of the calls file is an expression evaluated in the context; it
// prints "<expression> = <value>".
//
// The results file holds a line "| <printed line>" for each printed line
// (percent-encoded), then "= ok" or "= error <message>".
'use strict';

const fs = require('fs');
const vm = require('vm');

const [resultsFile, callsFile, ...scripts] = process.argv.slice(2);
const printed = [];
const context = vm.createContext({});
const form = {};
const entry = (call) => (name, value) => {
  printed.push(`[${call} ${name} ${typeof value}]`);
  form[name] = value;
};
form._addFunction = entry('_addFunction');
form._addVariable = entry('_addVariable');
context.form = form;
context.registerScript = (reference, body) => {
  const text = Function.prototype.toString.call(body);
  const inner = text.slice(text.indexOf('{') + 1, text.lastIndexOf('}'));
  vm.runInContext(inner, context, { filename: String(reference), timeout: 10000 });
};
context.addIncludeScript = (reference, file) => printed.push(`[include ${reference} ${file}]`);

let status = 'ok';
try {
  for (const script of scripts)
    vm.runInContext(fs.readFileSync(script, 'utf8'), context, { filename: script, timeout: 10000 });
  if (typeof context._init_form_method !== 'function')
    throw new Error('no _init_form_method');
  context._init_form_method.call(form);
  const calls = fs.readFileSync(callsFile, 'utf8').split('\n').filter((line) => line.length > 0);
  for (const call of calls)
    printed.push(`${call} = ${String(vm.runInContext(call, context, { timeout: 10000 }))}`);
} catch (error) {
  status = 'error ' + String(error && error.message ? error.message : error).split('\n')[0];
}

const out = printed.map((line) => '| ' + encodeURIComponent(line));
out.push('= ' + status);
fs.writeFileSync(resultsFile, out.join('\n') + '\n');
