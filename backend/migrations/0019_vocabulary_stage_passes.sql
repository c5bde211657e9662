-- Passed vocabulary stages are recorded only by the procedures that check the
-- mastery rule, like the passes of the sentence exercises (0018): the
-- learner's own write policies on user_kelimeogrenme_asama_gecis go, and
-- kelimeogrenme_modc_gecis_yaz refuses a stage the learner has not mastered.
-- Both writers become security definer (the table has no client write
-- privilege any more); the user is still auth.uid() and guests stay refused.

drop policy if exists kendi_ekleme on public.user_kelimeogrenme_asama_gecis;
drop policy if exists kendi_guncelleme on public.user_kelimeogrenme_asama_gecis;
revoke insert, update, delete on public.user_kelimeogrenme_asama_gecis from anon, authenticated;

-- Records a pass of a mastered stage with the server's mastery percentage
-- (p_mastery_yuzde stays in the signature for the client).
create or replace function public.kelimeogrenme_modc_gecis_yaz(p_asama_id integer, p_mastery_yuzde integer)
returns void
language plpgsql volatile security definer set search_path = pg_catalog, public as $$
begin
  perform ic.asama_gecisi_yaz('kelimeogrenme', ic.uye_kimligi(), p_asama_id);
end
$$;

-- The climb of 0005, unchanged but for running with the owner's rights so that
-- it may record the passes it finds.
alter function public.kelimeogrenme_modc_coklu_gecis(integer) security definer;

revoke all on function
  public.kelimeogrenme_modc_gecis_yaz(integer, integer),
  public.kelimeogrenme_modc_coklu_gecis(integer)
  from public, anon;
grant execute on function
  public.kelimeogrenme_modc_gecis_yaz(integer, integer),
  public.kelimeogrenme_modc_coklu_gecis(integer)
  to authenticated;
